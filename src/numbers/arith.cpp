// Sums, differences and products. Fixnums wrap in 16 bits, except that a
// product leaving 16 bits turns the rest of the product into floats; a float
// argument turns the rest of a sum or product into floats.
#include "numbers/builtins.h"
#include "numbers/numeric.h"

using namespace numeric;

// A fixnum sum until the first float, then a float sum.
Cell *subr_add(Cell *args) {
    if (Cell *r = two_fixnums(args, fix_add)) return r;
    if (args == NIL) lisp_error("parameter to + is not a number", NIL);
    int16_t isum = 0;
    float fsum = 0.0f;
    bool floating = false;
    for (Cell *p = args; p != NIL; p = CDR(p)) {
        Cell *x = CAR(p);
        if (floating) {
            fsum += cflor(x);
        } else if (is_float(x)) {
            fsum = x->flo + (float)isum;
            floating = true;
        } else {
            isum = wrap16(isum + cir(x));
        }
    }
    return floating ? new_float(fsum) : c_fixnum(isum);
}

// Negation of one argument, or the difference of the first two.
Cell *subr_subtract(Cell *args) {
    if (Cell *r = two_fixnums(args, fix_subtract)) return r;
    Cell *x = arg1(args);
    if (!has_arg2(args)) {
        if (is_float(x)) return new_float(-x->flo);
        return c_fixnum(wrap16(-cir(x)));  // -(-32768) is -32768
    }
    Cell *y = arg2(args);
    if (is_float(x) || is_float(y)) return new_float(cflor(x) - cflor(y));
    return c_fixnum(wrap16(cir(x) - cir(y)));
}

// The exact 32-bit product decides whether a fixnum product still fits.
Cell *subr_multiply(Cell *args) {
    int16_t iprod = 1;
    float fprod = 1.0f;
    bool floating = false;
    for (Cell *p = args; p != NIL; p = CDR(p)) {
        Cell *x = CAR(p);
        if (floating) {
            fprod *= cflor(x);
        } else if (is_float(x)) {
            fprod = (float)iprod * x->flo;
            floating = true;
        } else if (!fix_product(iprod, cir(x), iprod)) {
            fprod = (float)iprod * cflor(x);
            floating = true;
        }
    }
    return floating ? new_float(fprod) : c_fixnum(iprod);
}
