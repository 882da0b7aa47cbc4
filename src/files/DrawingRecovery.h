#pragma once
// One drawing's recovery file: written a few seconds after its last change
// while the drawing has unsaved changes, removed as soon as it has none
// (saved, emptied, opened over, undone back to its file) and when the drawing
// goes with its window. Also holds the drawing's open-file mark.

#include "files/RecoveryStore.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

class CPlintharDoc;

class DrawingRecovery : public QObject {
    Q_OBJECT
public:
    DrawingRecovery(RecoveryStore& store, CPlintharDoc& document, QObject* parent = nullptr);
    ~DrawingRecovery() override;

    // A write waits this long after the last change, but never longer than
    // `longest` after the first change it has not yet written, so steady work
    // is still kept.
    static constexpr int QuietMs = 3000;
    static constexpr int LongestMs = 15000;
    void SetDelays(int quietMs, int longestMs);

    // True while the window paints: a write then waits a moment.
    std::function<bool()> Busy;
    // What the window knows of the drawing's file, asked at each write.
    std::function<QJsonObject()> FileState;

    // Takes over a recovered drawing's entry, which already holds the drawing
    // as it stands: it stays until the drawing is saved or discarded.
    bool Adopt(const RecoveryEntry& entry);
    // The entry's id; empty while nothing is written.
    const QString& Entry() const { return Id; }
    bool WritePending() const { return Timer.isActive(); }

    // The drawing now shows the file at `path` (opened or saved there): marks
    // it as this editor's. The id of the other running editor's process when
    // one has it marked and this is news; nothing otherwise (a mark that was
    // elsewhere is then taken if it has been let go).
    std::optional<qint64> ShowsFile(const QString& path);

private:
    void Changed();
    void PathChanged(const QString& path);
    void Write();
    void Forget();
    void Unmark();

    RecoveryStore& Store;
    QPointer<CPlintharDoc> Document;
    QTimer Timer;
    // Runs from the first change not yet written.
    QElapsedTimer Unwritten;
    int Quiet = QuietMs;
    int Longest = LongestMs;
    QString Id;
    // The file this drawing shows, and the mark held for it (empty when another editor has it).
    QString MarkedPath;
    QString HeldMark;
};
