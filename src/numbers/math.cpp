// The seven mathematical functions: double precision, a float result. Out of
// their domain they give what IEEE arithmetic gives: (log 0) is -inf, (log -1)
// and (asin 2) are nan, (exp 100) is inf; nothing traps and nothing is reported.
#include "numbers/builtins.h"
#include "numbers/numeric.h"

using namespace numeric;

namespace {
// A float argument keeps its fraction; anything else is read as an integer.
// temp float; ! the reports of cir, or "not PAIR for CAR" for no argument
Cell *apply_math(Cell *args, double (*f)(double)) {
    Cell *x = arg1(args);
    double v = is_float(x) ? (double)x->flo : (double)cir(x);
    return new_float(f(v));
}

double natural_log(double v) { return std::log(v); }
double decimal_log(double v) { return std::log10(v); }
double exponential(double v) { return std::exp(v); }
double sine(double v) { return std::sin(v); }
double cosine(double v) { return std::cos(v); }
double arc_sine(double v) { return std::asin(v); }
double arc_cosine(double v) { return std::acos(v); }
}  // namespace

Cell *subr_log(Cell *args) { return apply_math(args, natural_log); }
Cell *subr_log10(Cell *args) { return apply_math(args, decimal_log); }
Cell *subr_exp(Cell *args) { return apply_math(args, exponential); }
Cell *subr_sin(Cell *args) { return apply_math(args, sine); }
Cell *subr_cos(Cell *args) { return apply_math(args, cosine); }
Cell *subr_asin(Cell *args) { return apply_math(args, arc_sine); }
Cell *subr_acos(Cell *args) { return apply_math(args, arc_cosine); }
