#pragma once

#include "studio/scene/ground.h"

// Indoor furniture, each piece with the things it holds.
namespace lookwell::studio {

Piece Bookcase(double width, int shelves, const Things& things);
Piece Dresser(const Things& onTop);
Piece Wardrobe();
Piece Bed(const Things& onQuilt);
Piece Desk(const Things& onTop);
Piece Sofa(const Things& onSeat);
Piece Fireplace(const Things& onMantel);
Piece Chest(const Things& inside);
Piece Rug(double width, const Things& onIt);
Piece FloorLamp();
Piece Houseplant();

// With two chairs, most of them taken.
Piece RoundTable(const Things& onTop);
Piece LongTable(double width, const Things& onTop);
Piece SideTable(const Things& onTop);
Piece Trolley(const Things& things);
// A glass-fronted counter with someone behind it.
Piece Counter(double width, const Things& onShow, const Things& onTop);

}  // namespace lookwell::studio
