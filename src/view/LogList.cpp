/*
 * Shows the lines of a LogLines object as an editable list, row n standing for line n. The log is
 * the master copy: the buttons change only the log, and Reload brings the rows into step when the
 * log's OnChanged callback runs. Text typed into a row goes the other way, through itemChanged
 * into SetAt. The log is held by reference and must outlive this widget, whose destructor still
 * writes to it.
 */
#include "view/LogList.h"

#include "model/LogLines.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

LogList::LogList(LogLines& lines, QWidget* parent) : QWidget(parent), Lines(lines)
{
    setObjectName(QStringLiteral("LogList"));
    setAutoFillBackground(true);
    auto* caption = new QLabel(QStringLiteral("Debug Log"), this);
    auto* add = new QToolButton(this);
    add->setText(QStringLiteral("new"));
    add->setToolTip(QStringLiteral("New"));
    auto* remove = new QToolButton(this);
    remove->setText(QStringLiteral("delete"));
    remove->setToolTip(QStringLiteral("Delete"));
    auto* header = new QHBoxLayout;
    header->setContentsMargins(2, 0, 2, 0);
    header->addWidget(caption, 1);
    header->addWidget(add);
    header->addWidget(remove);

    Items = new QListWidget(this);
    Items->setFrameShape(QFrame::Panel);
    Items->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(header);
    layout->addWidget(Items, 1);

    connect(add, &QToolButton::clicked, this, &LogList::NewLine);
    connect(remove, &QToolButton::clicked, this, &LogList::DeleteLine);
    // Fires for the user's edits only, because Reload blocks the list's signals while it sets
    // texts itself.
    connect(Items, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        Lines.SetAt(Items->row(item), item->text());
    });
    // OnChanged holds a single callback, so this replaces one set before. The call after it shows
    // the lines already logged.
    Lines.OnChanged = [this] { Reload(); };
    Reload();
}

LogList::~LogList()
{
    // The callback captures `this`; left in place, the next change of the log would call into a
    // destroyed widget.
    Lines.OnChanged = nullptr;
}

void LogList::Reload()
{
    // Only the rows whose text differs are touched: a paint may log a line
    // per brick, mostly the same line, and laying out every row's text anew
    // for each would cost more than the paint.
    const QSignalBlocker blocker(Items);
    const QStringList& lines = Lines.Lines();
    bool changed = false;
    // Surplus rows go from the end, whichever line was removed. With A, B, C and A deleted, row C
    // is dropped, then the two left are rewritten to B and C. takeItem() gives up ownership, hence
    // the delete.
    while (Items->count() > lines.size()) {
        delete Items->takeItem(Items->count() - 1);
        changed = true;
    }
    for (int row = 0; row < lines.size(); ++row) {
        if (QListWidgetItem* item = Items->item(row)) {
            if (item->text() != lines[row]) {
                item->setText(lines[row]);
                changed = true;
            }
            continue;
        }
        // Constructing the item with the list as parent appends it, so it lands at index `row`.
        auto* item = new QListWidgetItem(lines[row], Items);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        changed = true;
    }
    // A reload that changed nothing leaves the user's scroll position alone.
    if (changed)
        Items->scrollToBottom();
}

void LogList::NewLine()
{
    Lines.AppendToLog(QString());
    // Relies on the append having run Reload already, so that the last row is the new empty line;
    // it is then opened for typing.
    if (QListWidgetItem* item = Items->item(Items->count() - 1)) {
        Items->setCurrentItem(item);
        Items->editItem(item);
    }
}

void LogList::DeleteLine()
{
    Lines.RemoveAt(Items->currentRow());
}
