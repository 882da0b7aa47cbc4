// A model header that reaches for the widgets, in three spellings.
#include <QString>
#include <QtWidgets/QWidget>
#include <QPrinter>
#include <QtWidgets>
