#include "modsearch_screens.h"
