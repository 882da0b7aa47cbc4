#pragma once
// Which faces of the placed bricks the window's picture shows. A vector
// picture keeps every shape painted, however deep it lies under later ones;
// leaving out the faces of which no pixel shows keeps the picture of a large
// drawing small enough for viewers to open, and changes none of its pixels.

#include "render/PaintContext.h"

#include <cstddef>
#include <vector>

class VisibleFaces {
public:
    // Paints the layers of the scene, each brick face (fill and outline) in a
    // colour of its own on an image of the client area, and keeps the faces
    // whose colour is left anywhere. ctx is only read. The image is painted in
    // bands of whole rows of at most `tileBytes` each (a row at the least), so
    // that a picture of any size needs no more than that.
    static VisibleFaces Of(const PaintContext& ctx);
    static VisibleFaces Of(const PaintContext& ctx, std::size_t tileBytes);
    // 32 MiB: one band for any screen's window.
    static constexpr std::size_t MostTileBytes = std::size_t(32) << 20;

    // How many brick faces the layers paint, and how many of them show.
    std::size_t Painted() const { return Shown.size(); }
    std::size_t Showing() const;
    // Whether the face painted `index`th (from 0) shows; true for any face
    // when the faces were too many to tell apart.
    bool Shows(std::size_t index) const { return All || (index < Shown.size() && Shown[index]); }

private:
    std::vector<bool> Shown;
    bool All = false;
};

// Paints the faces that show, counting every face in painting order; set it
// as ctx.Faces for a paint of the same scene.
class ShownFacesOnly final : public FaceSink {
public:
    explicit ShownFacesOnly(const VisibleFaces& faces) : Faces(faces) {}
    void Face(QPainter& surface, PaintTools& tools, const FaceGeometry& face) override;

private:
    const VisibleFaces& Faces;
    std::size_t Next = 0;
};
