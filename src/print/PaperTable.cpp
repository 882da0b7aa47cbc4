#include "print/PaperTable.h"
