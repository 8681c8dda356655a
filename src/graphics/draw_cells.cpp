// draw-cells: a box-and-pointer picture of a structure on the graphics
// screen. Each pair is a box of two fields, each atom a box with its printed
// text, every cell drawn once with its reference count above it, so shared
// structure shows as two arrows into one box; NIL is a stroke across its
// field. A symbol given itself is drawn as a box of its value and its
// property list, its name above it.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "graphics/graphics_state.h"
#include "graphics/screen.h"
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "cells/report.h"

namespace {
// Pixel geometry of the grid the cells are placed on.
constexpr int MARGIN = 8;
constexpr int COLUMN = 64;     // pitch of the columns
constexpr int ROW = 40;        // pitch of the rows
constexpr int LABEL = 10;      // room for the count above a box
constexpr int FIELD = 22;      // width of one field of a pair
constexpr int BOX_HEIGHT = 16;
constexpr int ATOM_CHARS = 6;  // longer texts are cut, ending in ~

constexpr int BOX_COLOUR = 15, TEXT_COLOUR = 11, COUNT_COLOUR = 14, ARROW_COLOUR = 10, NAME_COLOUR = 13;

struct Node {
    Cell *cell;
    int col, row;
    bool fields;      // a pair, or the symbol drawn as its value and property list
    int parent = -1;  // the node whose field placed this one next to it (-1: none)
    int field = 0;    // 0: below its parent's first field, 1: right of its second
};

struct Layout {
    Cell *root;
    int cols, rows;
    std::vector<Node> nodes;
    std::unordered_map<Cell *, int> index;
    std::vector<int> skyline;  // per column, the lowest row taken (-1: none)

    Layout(Cell *x, int width, int height)
        : root(x), cols((width - 2 * MARGIN) / COLUMN), rows((height - 2 * MARGIN) / ROW), skyline(std::max(cols, 0), -1) {}

    [[noreturn]] void too_big() { lisp_error("draw-cells: more cells than the screen holds", root); }

    bool placed(Cell *x) const { return index.count(x) != 0; }
    static Cell *first(const Node &n) { return n.cell->car; }   // car, or the symbol's value
    static Cell *second(const Node &n) { return n.cell->cdr; }  // cdr, or the property list

    int add(Cell *x, int col, int row, bool fields, int parent, int field) {
        if (col >= cols || row >= rows) too_big();
        index[x] = (int)nodes.size();
        nodes.push_back({x, col, row, fields, parent, field});
        skyline[col] = std::max(skyline[col], row);
        return (int)nodes.size() - 1;
    }

    // Columns a chain starting at x takes along its second fields.
    int chain_length(Cell *x) const {
        int n = 0;
        for (Cell *p = x; p != NIL && !placed(p) && n < cols; p = p->cdr) {
            n++;
            if (p->type != PAIR) break;
        }
        return std::max(n, 1);
    }

    // Places x (not yet placed, not NIL) at (col, row) and the chain of its
    // second fields to its right; then each first field below its box, the
    // rightmost first, each in the highest free row its chain fits in.
    void place(Cell *x, int col, int row, int parent, bool root_symbol = false) {
        stack_check();
        std::vector<int> chain;
        for (Cell *p = x;;) {
            bool fields = p->type == PAIR || (root_symbol && p == x);
            int id = chain.empty() ? add(p, col, row, fields, parent, 0) : add(p, col, row, fields, chain.back(), 1);
            if (!fields) break;
            chain.push_back(id);
            Cell *next = second(nodes[id]);
            if (next == NIL || placed(next)) break;
            p = next;
            col++;
        }
        for (size_t k = chain.size(); k-- > 0;) {
            Cell *a = first(nodes[chain[k]]);
            if (a == NIL || placed(a)) continue;
            int c = nodes[chain[k]].col, len = chain_length(a), r = nodes[chain[k]].row + 1;
            for (int i = c; i < std::min(c + len, cols); i++) r = std::max(r, skyline[i] + 1);
            place(a, c, r, chain[k]);
        }
    }
};

int box_x(const Node &n) { return MARGIN + n.col * COLUMN; }
int box_y(const Node &n) { return MARGIN + LABEL + n.row * ROW; }

void rectangle(int x1, int y1, int x2, int y2) {
    screen_line(x1, y1, x2, y1);
    screen_line(x2, y1, x2, y2);
    screen_line(x2, y2, x1, y2);
    screen_line(x1, y2, x1, y1);
}

std::string atom_text(Cell *x) {
    std::string t = print_to_string(x, READABLE);
    for (char &c : t)
        if (c < 32 || c > 126) c = '?';
    if ((int)t.size() > ATOM_CHARS) t = t.substr(0, ATOM_CHARS - 1) + "~";
    return t;
}

int atom_width(Cell *x) { return screen_text_width(atom_text(x).c_str()) + 6; }

void arrow(int x1, int y1, int x2, int y2) {
    screen_line(x1, y1, x2, y2);
    double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
    if (len < 1) return;
    dx /= len;
    dy /= len;
    for (double side : {-1.0, 1.0}) {
        double c = std::cos(0.45), s = std::sin(0.45) * side;
        double hx = -(dx * c - dy * s), hy = -(dx * s + dy * c);
        screen_line(x2, y2, x2 + (int)std::lround(hx * 6), y2 + (int)std::lround(hy * 6));
    }
}

// The arrow from a field's centre to the box of its cell. A box placed
// next to the field (right of a second field, below a first) is reached
// straight; any other, a shared one, by a path under the field's row, then
// into the box's bottom (or its top when it lies lower).
void pointer(int fx, int fy, const Layout &l, int from, int f, int to) {
    const Node &a = l.nodes[from], &b = l.nodes[to];
    int tx = box_x(b), ty = box_y(b);
    if (b.parent == from && b.field == f) {
        if (f == 1) arrow(fx + 3, fy, tx - 1, ty + BOX_HEIGHT / 2);
        else arrow(fx, fy + 3, tx + FIELD / 2, ty - 1);
        return;
    }
    int gy = box_y(a) + BOX_HEIGHT + 6 + 3 * f, cx = tx + 4 + 4 * f;
    screen_line(fx, fy + 3, fx, gy);
    screen_line(fx, gy, cx, gy);
    if (b.row > a.row) arrow(cx, gy, cx, ty - 1);
    else arrow(cx, gy, cx, ty + BOX_HEIGHT + 1);
}

// The count as it stands outside this call (the argument list counts the
// drawn object once); a constant, never freed, shows a star.
std::string shown_count(const Layout &l, Cell *x) {
    if (x->type == CONSTANT) return "*";
    return std::to_string(x == l.root ? x->count - 1 : x->count);
}

void draw_node(const Layout &l, int id) {
    const Node &n = l.nodes[id];
    int x = box_x(n), y = box_y(n);
    screen_set_colour(COUNT_COLOUR);
    std::string count = shown_count(l, n.cell);
    if (n.cell == l.root && n.fields && n.cell->type != PAIR) {
        screen_set_colour(NAME_COLOUR);
        std::string name = atom_text(n.cell);
        screen_text(x, y - LABEL, name.c_str());
        screen_set_colour(COUNT_COLOUR);
        screen_text(x + screen_text_width(name.c_str()) + 4, y - LABEL, count.c_str());
    } else {
        screen_text(x, y - LABEL, count.c_str());
    }
    screen_set_colour(BOX_COLOUR);
    if (!n.fields) {
        rectangle(x, y, x + atom_width(n.cell) - 1, y + BOX_HEIGHT - 1);
        screen_set_colour(TEXT_COLOUR);
        screen_text(x + 3, y + 4, atom_text(n.cell).c_str());
        return;
    }
    rectangle(x, y, x + 2 * FIELD - 1, y + BOX_HEIGHT - 1);
    screen_line(x + FIELD - 1, y, x + FIELD - 1, y + BOX_HEIGHT - 1);
    Cell *fields[2] = {Layout::first(n), Layout::second(n)};
    for (int f = 0; f < 2; f++) {
        int fx = x + f * FIELD, cx = fx + FIELD / 2, cy = y + BOX_HEIGHT / 2;
        if (fields[f] == NIL) {  // NIL: a stroke across the field
            screen_set_colour(BOX_COLOUR);
            screen_line(fx + 2, y + BOX_HEIGHT - 3, fx + FIELD - 4, y + 2);
            continue;
        }
        screen_set_colour(ARROW_COLOUR);
        screen_line(cx - 1, cy, cx + 1, cy);
        screen_line(cx, cy - 1, cx, cy + 1);
        pointer(cx, cy, l, id, f, l.index.at(fields[f]));
    }
}

// (draw-cells x): clears the screen and draws x; t. Refused before anything
// is drawn when graphics mode is closed or x has more cells than the
// screen holds.
Cell *subr_draw_cells(Cell *args) {
    Cell *x = arg1(args);
    require_open("draw-cells", args);
    Layout l(x, screen_width(), screen_height());
    if (l.cols < 1 || l.rows < 1) l.too_big();
    l.place(x, 0, 0, -1, x->type == SYMBOL);
    int colour = screen_colour();
    screen_clear();
    for (int id = 0; id < (int)l.nodes.size(); id++) draw_node(l, id);
    screen_set_colour(colour);
    drawn();
    return &t_cell;
}

const BuiltinEntry draw_cells_table[] = {
    {"draw-cells", K_SUBR, subr_draw_cells},
};
}  // namespace

void init_draw_cells() { register_builtins(draw_cells_table); }
