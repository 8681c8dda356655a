// The 3D view: a viewpoint, three rotations and a projection onto the
// drawing field, with segments clipped against a near plane.
#include <cmath>

#include "graphics/graphics.h"
#include "graphics/graphics_state.h"
#include "printer/printer.h"
#include "symbols/symbols.h"

namespace {

constexpr double DEG_TO_RAD = 0.017453292519444445;  // 3.1415926535 / 180
constexpr double PROJECT_MIN_Z = 1e-10;
constexpr float FAR_VALUE = 99999.9f;
constexpr float NEAR_Z = 0.3f;
constexpr float SLOPE_FALLBACK = 1e-10f;

struct View {
    float ex = 0, ey = 0, ez = 0;           // the eye
    float alpha = 0, beta = 0, gamma = 0;   // degrees
    float d = 0, kx = 0, ky = 0;            // projection and scales
    int16_t ox = 0, oy = 0;                 // offsets in field units
    float unused = 0;                       // the sixth projection value
} view;

// One-entry memos: every rotation asks for the same sine and cosine twice.
struct Memo {
    double angle, value;
} sine_memo, cosine_memo;

double sin_deg(double a) {
    if (a != sine_memo.angle) sine_memo = {a, std::sin(a * DEG_TO_RAD)};
    return sine_memo.value;
}

double cos_deg(double a) {
    if (a != cosine_memo.angle) cosine_memo = {a, std::cos(a * DEG_TO_RAD)};
    return cosine_memo.value;
}

void rotate(float &p, float &q, float angle) {
    float p2 = (float)(p * cos_deg(angle) - q * sin_deg(angle));
    float q2 = (float)(p * sin_deg(angle) + q * cos_deg(angle));
    p = p2;
    q = q2;
}

struct Point3 {
    float x, y, z;
};

// The first number of list, and list moved on past it. !
float take_number(Cell *&list) {
    float v = cflor(CAR(list));
    list = CDR(list);
    return v;
}

Point3 read_point(Cell *list) {  // !
    Point3 p;
    p.x = take_number(list);
    p.y = take_number(list);
    p.z = take_number(list);
    return p;
}

// Eye-relative, then turned by gamma, alpha and beta.
Point3 rotated(Point3 p) {
    p = {p.x - view.ex, p.y - view.ey, p.z - view.ez};
    rotate(p.x, p.y, view.gamma);
    rotate(p.y, p.z, view.alpha);
    rotate(p.z, p.x, view.beta);
    return p;
}

// Projection and mapping onto the field: two 16-bit field coordinates.
void project(const Point3 &p, int16_t &sx, int16_t &sy) {
    float u = FAR_VALUE, v = FAR_VALUE;
    if (p.z >= PROJECT_MIN_Z) {
        u = view.d * p.x / p.z;
        v = p.y * view.d / p.z;
    }
    sx = low16(u * view.kx + view.ox);
    sy = low16(v * view.ky + view.oy);
}

// Moves the end behind the near plane to where the segment crosses it.
void clip_to_near_plane(Point3 &r1, Point3 &r2) {
    float dz = r1.z - r2.z;
    float mx = SLOPE_FALLBACK, my = SLOPE_FALLBACK;
    if (std::fabs(dz) >= 1e-10) {
        mx = (r1.x - r2.x) / dz;
        my = (r1.y - r2.y) / dz;
    }
    float bx = r1.x - r1.z * mx;
    float by = r1.y - r1.z * my;
    Point3 &behind = r1.z < NEAR_Z ? r1 : r2;
    behind = {mx * NEAR_Z + bx, my * NEAR_Z + by, NEAR_Z};
}
}  // namespace

// (setview (ex ey ez) (alpha beta gamma) (d kx ky ox oy u)): each value is
// stored as it is read, so a short list leaves the earlier ones set.
// Returns its argument list (held by the caller).
Cell *subr_setview(Cell *args) {
    Cell *l = arg1(args);
    view.ex = take_number(l);
    view.ey = take_number(l);
    view.ez = take_number(l);
    l = arg2(args);
    view.alpha = take_number(l);
    view.beta = take_number(l);
    view.gamma = take_number(l);
    l = arg3(args);
    view.d = take_number(l);
    view.kx = take_number(l);
    view.ky = take_number(l);
    view.ox = low16(take_number(l));
    view.oy = low16(take_number(l));
    view.unused = take_number(l);
    return args;
}

// (view (x y z)): a new list (sx sy).  temp; !
Cell *subr_view(Cell *args) {
    Point3 r = rotated(read_point(arg1(args)));
    int16_t s[2];
    project(r, s[0], s[1]);
    return fix_list(s, 2);
}

// (lineview p1 p2): a new list (sx1 sy1 sx2 sy2), or NIL when the whole
// segment lies behind the near plane.  temp or NIL; !
Cell *subr_lineview(Cell *args) {
    Point3 r1 = rotated(read_point(arg1(args)));
    Point3 r2 = rotated(read_point(arg2(args)));
    bool behind1 = r1.z < NEAR_Z, behind2 = r2.z < NEAR_Z;
    if (behind1 && behind2) return NIL;
    if (behind1 || behind2) clip_to_near_plane(r1, r2);
    int16_t s[4];
    project(r1, s[0], s[1]);
    project(r2, s[2], s[3]);
    return fix_list(s, 4);
}

// (show segments): draws every segment in front of the near plane.  t; !
Cell *subr_show(Cell *args) {
    for (Cell *list = arg1(args); list != NIL; list = CDR(list)) {
        Cell *v = subr_lineview(CAR(list));
        if (v == NIL) continue;
        Protected drawn_segment(v);
        subr_line(drawn_segment);
    }
    return &t_cell;
}

namespace {
const BuiltinEntry view3d_table[] = {
    {"setview", K_SUBR, subr_setview},
    {"view", K_SUBR, subr_view},
    {"lineview", K_SUBR, subr_lineview},
    {"show", K_SUBR, subr_show},
};
}  // namespace

void init_view3d() {
    sine_memo = {0, std::sin(0.0)};
    cosine_memo = {0, std::cos(0.0)};
    register_builtins(view3d_table);
}
