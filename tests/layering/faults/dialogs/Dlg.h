// Widgets above the core are fine.
#include "model/Layer.h"
#include <QWidget>
