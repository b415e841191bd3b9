#pragma once
// What a brush row and a chalk row share: the buttons enrol themselves as they start, and a click
// on one of them goes through ChooseBrush, which lowers the whole row, switches drawing on or off
// and, when on, raises the clicked button and hands its size and colour to the board. The board is
// the `Board` found among the row's descendants on first use. Each row type instantiates its base
// once, in its own source, where its buttons and board are complete types.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace tt {

template <class Button, class Board>
class PaintButtonRow : public eng::Behaviour {
public:
    std::vector<eng::Handle<Button>> brushes;

    // The board among the descendants, or nullptr (logged once) when there is none.
    Board* GetPaint();
    void ChooseBrush(Button* choosedBrush, bool canPaint);

protected:
    // `typeName` starts the row's log lines.
    explicit PaintButtonRow(const char* typeName) : typeName_(typeName) {}

private:
    const char* typeName_;
    eng::Handle<Board> _paint;
    bool warnedNoBoard_ = false;
};

template <class Button, class Board>
Board* PaintButtonRow<Button, Board>::GetPaint() {
    if (!_paint) _paint = gameObject()->getComponentInChildren<Board>(true);
    if (!_paint && !warnedNoBoard_) {
        warnedNoBoard_ = true;
        eng::Log::warning(std::string(typeName_) + " '" + gameObject()->name() +
                          "': no painting board among its children");
    }
    return _paint.get();
}

template <class Button, class Board>
void PaintButtonRow<Button, Board>::ChooseBrush(Button* choosedBrush, bool canPaint) {
    Board* board = GetPaint();
    // Without a board the row stays as it is: a raised brush that paints nothing would mislead.
    if (!board) return;
    for (const auto& brush : brushes)
        if (Button* b = brush.get()) b->SetChoose(false);
    board->canDraw = canPaint;
    if (canPaint && choosedBrush) {
        choosedBrush->SetChoose(true);
        board->brushSize = choosedBrush->brushSize;
        board->choosedColor = choosedBrush->color;
    }
}

}  // namespace tt
