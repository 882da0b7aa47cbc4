#pragma once
// Everything a drawing window owns that is data, not a window: the drawing's
// document (layer table, file path, undo stack), the style catalogue, the
// sample brick, the view mode, the style file's path and the debug log. The
// view (a widget) shows one of these. Building one leaves the program-wide
// settings alone: the window that opens resets them (SharedSettings::ResetForNewView).

#include "model/BrickStyleList.h"
#include "model/CPlintharDoc.h"
#include "model/Layer.h"
#include "model/LogLines.h"
#include "model/Orientation.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <cstdint>

class SharedSettings;

class DrawingState : public QObject {
    Q_OBJECT
public:
    // Builds a drawing as a new window shows it (layer 0 "Layer 0", the built-in
    // catalogue, the sample code 3).
    DrawingState();
    ~DrawingState() override;

    DrawingState(const DrawingState&) = delete;
    DrawingState& operator=(const DrawingState&) = delete;

    // The one writer of the layer table and the drawing's path.
    CPlintharDoc Document;
    const Layer& Layers() const { return Document.Layers(); }
    const QString& DrawingPath() const { return Document.DrawingPath(); }
    void SetDrawingPath(const QString& path) { Document.SetDrawingPath(path); }

    QString StyleFilePath;
    QPoint PressPoint;
    QPoint ReleasePoint;
    std::int32_t SampleFaceY = 0;
    std::int32_t SampleFaceUp = 5;
    float SampleHeight = 65.0f;
    float SampleLength = 215.0f;
    float SampleWidth = 100.0f;
    BrickStyleList TheBrickTypes;
    LogLines DebugLog;
    bool SuspendPaint = false;
    bool ClearBackground = true;
    std::int32_t ViewMode = 0; // 0 all layers, 1..3 the active layer and the ones below
    // The view mode of the menu's entries: says so when it changes.
    void SetViewMode(std::int32_t mode);

    FacePair SampleFaces() const { return {SampleFaceY, SampleFaceUp}; }
    // Turns the sample brick; says so when its faces change.
    void SetSampleFaces(FacePair pair);
    // The Rotation code that a placed or inserted brick receives.
    int SampleRotation() const { return RotationFromFaces(SampleFaceY, SampleFaceUp); }

    void AppendToLog(const QString& text) { DebugLog.AppendToLog(text); }

    // Close and Open: back to the single empty layer 0 and ActiveLayer 0, the
    // undo history forgotten; the styles stay.
    void EmptyDrawing(SharedSettings& settings);

signals:
    // The view mode or the sample brick changed: what the window shows of them.
    void PictureChanged();
};
