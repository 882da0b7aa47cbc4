#pragma once
// The controls the three choosers share, placed in dialog units.

#include "model/BrickStyleList.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>

class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SpinArrows;

// Dialog units of an 8-point dialog font in pixels: a quarter of a 6-pixel
// average character across, an eighth of a 13-pixel line down.
QRect DialogUnits(int x, int y, int width, int height);

// Caption, modality, frame with system menu and the client size in dialog units.
void SetUpChooserFrame(QDialog& dialog, const QString& caption, int width, int height);

QLabel* AddStaticText(QDialog& dialog, const QString& text, QRect units);
// Digits only, centred, scrolling sideways when the number is long.
QLineEdit* AddNumberEdit(QDialog& dialog, QRect units);
SpinArrows* AddSpin(QDialog& dialog, QRect units);
QListWidget* AddFactsList(QDialog& dialog, QRect units);
// OK is the default button and accepts; Cancel rejects.
void AddOkCancel(QDialog& dialog, QRect okUnits, QRect cancelUnits);

// A step of a number that has no ceiling, held inside 32 bits.
std::int32_t StepUpUnbounded(std::int32_t value);
// A step down that stops at 0.
std::int32_t StepDownToZero(std::int32_t value);

// The lines of the facts list box: the name, then width, length and height.
QStringList StyleFactLines(const BrickStyle& style);
// Replaces the list box's lines, each at its explicit index.
void SetListLines(QListWidget& list, const QStringList& lines);
QStringList ListLines(const QListWidget& list);

// The facts of the style with exactly `id`; the list stays as it was when no style has it.
void ListStyleFacts(QListWidget& list, const BrickStyleList& styles, std::int32_t id);
