// An edit file that includes a dialog and a print dialog.
#include "model/Layer.h"
#include "dialogs/CDlgChooseLayer.h"
#  include <qprintdialog.h> // the old lower-case form
#include <QString>
