#include "troubleshoot_screens.h"
