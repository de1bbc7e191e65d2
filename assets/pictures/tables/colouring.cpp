// The colouring scenes' pictures. The masks and outlines of the sheets come
// from the list the content generator writes with the content files
// (colouring_shapes.h); a mask is a white shape on a transparent ground (opaque
// where paint may go), its outline the same shape's rim alone, drawn on top.

#include "assets/pictures/generator/table_kit.h"
#include "assets/pictures/tables/colouring_shapes.h"

namespace pictures::tables {

Table colouring() {
    const Style& s = styleOf("cards_play");
    Table t;
    for (const ColouringShape& c : kColouringShapes) {
        if (c.white) t.pictures.push_back(shape(c.file, c.shape, kWhite, c.side, c.side));
        else
            t.pictures.push_back({.name = c.file, .kind = Kind::Rim, .width = c.side, .height = c.side,
                                  .fill = {0.22, 0.2, 0.3}, .shape = c.shape});
    }
    // The sheets the masks cut open: the full design size, so the cuts fall on the shapes.
    t.pictures.push_back(background("CZ_Sheet.png", Motif::Paper, {0.98, 0.95, 0.88}, {0.9, 0.86, 0.95}));
    t.pictures.push_back(background("Colore_1_Zoom_backgrouns.jpg", Motif::Meadow, {0.7, 0.87, 1.0}, {0.55, 0.8, 0.45}));
    // Light grey, so each pencil's tint shows as its colour; 140 high, so the crayon sheets'
    // row centred 70 above the bottom edge stands on it.
    t.pictures.push_back(shape("Pencil_Grey.png", Shape::Rectangle, {0.93, 0.93, 0.93}, 70, 140));
    // The pencils' panel, turned a quarter and halved across at (1045, 468): 600 across, it reaches left
    // under the pencils at 960 (from x 897) and runs on past the right edge; its card ends 2 under the top.
    Recipe pencilPanel = panel("Body Part Jigsaw_Play screen_panel_paly_pemrod.png", 640, 600, s.card, s.edge);
    pencilPanel.card = {22, 4, 616, 592};
    t.pictures.push_back(pencilPanel);
    return t;
}

} // namespace pictures::tables
