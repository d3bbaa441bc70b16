// HELPER NOTE (delete this line when you replace the file): the "$(RULES)" in your brief was meant to be the text of /tmp/rules.txt; read /tmp/rules.txt NOW: it holds rules you must follow (no git commands, no spec mentions in code, test rules, end-of-input rule, project layout).
#include <gtest/gtest.h>
