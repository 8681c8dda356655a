// The cell store: the one record every Lisp object is made of, the pool it is
// taken from, constructors, checked accessors, reference counting and surgery.
//
// Ownership words used on every declaration that takes or returns a Cell *:
//   temp  - the result is a temporary: count 0, nobody counts it yet.
//   held  - the result is kept alive by its holder (a symbol, a list, a
//           property) and is valid while the holder keeps it.
//   keeps - the function takes its own counted reference to that argument.
//   Arguments not marked "keeps" are borrowed.
//   !     - the function may report (lisp_error / fatal_error) and not return.
#pragma once
#include <cstddef>
#include <climits>
#include <cstring>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#ifdef QUORVEX_AUDIT
#endif

struct Cell;
class Stream;
using Builtin = Cell *(*)(Cell *args);

// ---------------------------------------------------------------- type codes
enum : uint8_t {
    PAIR = 0,
    SYMBOL = 1,
    FIXNUM = 2,
    SUBR = 3,
    FSUBR = 4,
    STRING = 5,
    STREAM = 6,
    FLOAT = 7,
    CHAIN = 8,
    POINTER = 10,
    CONSTANT = 11,
};

// ---------------------------------------------------------------- the record
// The count is 32 bits so no program can wrap it and free a live cell; ccr
// reports its low 16 bits. A short string's 8-byte text area is the first field.
struct Cell {
    int32_t count;
    uint8_t type;
    uint8_t subr_flags;  // SUBR: what the evaluator knows of the built-in (below)
    // PAIR at count 0: its car and cdr are still counted on its behalf (it was
    // counted, then given back; see refcount.cpp). Clear on every other cell.
    uint8_t fields_counted;
    union {
        Cell *car;       // PAIR car, SYMBOL value, CHAIN chunk
        int16_t fix;     // FIXNUM
        float flo;       // FLOAT
        Builtin fn;      // SUBR, FSUBR
        Stream *stream;  // STREAM
        void *ptr;       // POINTER
        char text[8];    // STRING: up to 7 characters, the rest zeros
    };
    Cell *cdr;  // PAIR cdr, SYMBOL property list, CHAIN next node
};
static_assert(sizeof(Cell) == 24, "a cell is 24 bytes on x86-64");

// A SUBR whose built-in only reads its argument list: it never keeps the list
// or a tail of it, never returns it and never reports with it, so the
// evaluator may build that list on the machine stack. The bits above the
// first are the evaluator's own (eval/subr_ops.h); every SUBR cell made for
// the built-in carries its flags.
constexpr uint8_t SUBR_READS_ARGUMENTS = 1;
void add_subr_flags(Builtin f, uint8_t flags);  // before a cell is made for f
uint8_t subr_flags_of(Builtin f);

// Checking builds (debug, sanitizers, the fuzzer) poison freed cells: a cell
// on the free list has a type of its own, so a use after free is caught at
// once by eval, the checked accessors and the counting operations.
#ifdef QUORVEX_POISON
constexpr uint8_t FREED = 0xF5;
constexpr uint8_t FREE_TYPE = FREED;
#else
constexpr uint8_t FREE_TYPE = PAIR;
#endif
[[noreturn]] void freed_cell_used(const char *where);  // ends the process
[[noreturn]] void count_below_zero(Cell *x);          // ends the process
[[noreturn]] void temporary_held(Cell *x);            // ends the process: a temporary where none can be
[[gnu::always_inline]] inline void check_live([[maybe_unused]] Cell *x, [[maybe_unused]] const char *where) {
#ifdef QUORVEX_POISON
    if (x->type == FREED) freed_cell_used(where);
#endif
}

// A free cell's first word: count 0, type FREE_TYPE, no flags; one store.
[[gnu::always_inline]] inline void blank_header(Cell *c) {
    static_assert(offsetof(Cell, count) == 0 && offsetof(Cell, type) == 4 && offsetof(Cell, car) == 8,
                  "the count, the type and the flags make the first word");
    uint64_t word = (uint64_t)FREE_TYPE << 32;
    __builtin_memcpy(c, &word, sizeof word);
}

// NIL and the three static constants live outside the pool.
extern Cell nil_cell, pname_cell, unbound_cell, t_cell;
#define NIL (&nil_cell)
constexpr int32_t PERMANENT_COUNT = 30000;

// The 22 well-known cells, filled at start-up (each holds one reference).
enum WellKnown {
    WK_PNAME = 1, WK_UNBOUND, WK_FREELIST, WK_T, WK_EOF, WK_LPAR, WK_RPAR,
    WK_QUOTE_CH, WK_QUOTE, WK_BACKQUOTE_CH, WK_BACKQUOTE, WK_COMMA_CH, WK_COMMA,
    WK_COMMA_AT_CH, WK_COMMA_AT, WK_QUSER1_CH, WK_QUSER1, WK_QUSER2_CH, WK_QUSER2,
    WK_FUNCTION_CH, WK_FUNCTION, WK_PERIOD
};
extern Cell *well_known[23];  // index 1..22; slot 3 mirrors the free-list head
inline Cell *wk(WellKnown w) { return well_known[w]; }

// ---------------------------------------------------------------- the pool
constexpr int32_t STATIC_CELLS = 3000;
struct PoolCounters {
    int32_t total;
    int32_t free;
    int32_t lowest_watermark;
};
extern PoolCounters pool;
inline int32_t cells_in_use() { return pool.total - pool.free; }
// The most cells the pool may grow to: what start-up set (LISPCELLS, or the
// share of memory the process limits allow), else a quarter of physical memory.
int64_t pool_cell_limit();
void pool_set_cell_limit(int64_t n);   // at most what the counters can count
// Called when the limit is reached, before the report (start-up sets it).
extern void (*pool_limit_hook)();
uint64_t pool_bytes_left();            // bytes still available under the limit

// Takes a cell: from the free list, else one more from the heap under the
// limit. temp; ! "no more free memory" (counters and free list untouched).
// Every cell on the free list is a PAIR at count 0 (each way of freeing one
// makes it so, and the audit checks it), so only its cdr needs setting.
//
// The evaluator keeps the argument and save records of its common calls on
// the machine stack instead of in cells; it reserves as many cells as it
// would have taken, so the counters (the prompt, room, the lowest watermark)
// move exactly as if it had taken and freed them. The free count is then the
// free list's length less the cells reserved, and a cell is taken from the
// heap when that count is 0, as it would be with those cells taken.
Cell *c_newcell_grow();
extern Cell *free_head;

// The audit build can make allocations fail on purpose (QUORVEX_FAIL_AT=N or
// N,PERIOD: the Nth cell taken or reserved after start-up reports "no more
// free memory", and then every PERIOD-th), so that tests can run out of
// cells at every point of a program and check that no count goes wrong.
#ifdef QUORVEX_AUDIT
constexpr bool ALLOCATIONS_MAY_FAIL = true;
extern int64_t failing_countdown;
[[noreturn]] void failing_allocation();
[[gnu::always_inline]] inline void audit_allocation(int32_t n) {
    if (failing_countdown > 0 && (failing_countdown -= n) <= 0) failing_allocation();
}
void arm_failing_allocations();  // at the first prompt
#else
constexpr bool ALLOCATIONS_MAY_FAIL = false;
[[gnu::always_inline]] inline void audit_allocation(int32_t) {}
inline void arm_failing_allocations() {}
#endif

// The first cell of the free list, off it; the counters are the caller's.
[[gnu::always_inline]] inline Cell *pop_free_cell() {
    Cell *c = free_head;
    free_head = c->cdr;
    c->cdr = &nil_cell;
#ifdef QUORVEX_POISON
    c->type = PAIR;
    c->car = &nil_cell;
#endif
    return c;
}
[[gnu::always_inline]] inline Cell *c_newcell() {
    audit_allocation(1);
    if (pool.free <= 0) return c_newcell_grow();
    if (--pool.free < pool.lowest_watermark) pool.lowest_watermark = pool.free;
    return pop_free_cell();
}
#ifdef QUORVEX_AUDIT
extern int32_t pool_reserved;  // for the audit: cells reserved on the free list
#endif
// Grows the pool until k cells are free; the free count, after. ! "no more free memory"
int32_t pool_reserve_grow(int32_t k);
// The free count once at least k cells are free, the pool grown for them.
// Read once: a store between its test and its use would make it read again.
// ! "no more free memory"
[[gnu::always_inline]] inline int32_t pool_free_for(int32_t k) {
    int32_t free = pool.free;
    if (free < k) [[unlikely]] free = pool_reserve_grow(k);
    return free;
}
// Counts k cells as taken, as c_newcell k times would. !
[[gnu::always_inline]] inline void pool_reserve(int32_t k) {
    audit_allocation(k);
    int32_t free = pool_free_for(k) - k;
    pool.free = free;
    if (free < pool.lowest_watermark) pool.lowest_watermark = free;
#ifdef QUORVEX_AUDIT
    pool_reserved += k;
#endif
}
// pool_reserve of k cells and pool_unreserve of them with nothing taken or
// run between: the lowest watermark and the pool's growth see them. !
[[gnu::always_inline]] inline void pool_touch(int32_t k) {
    audit_allocation(k);
    int32_t free = pool_free_for(k);
    if (free - k < pool.lowest_watermark) pool.lowest_watermark = free - k;
}
// A cell taken while n - 1 more are counted as taken and given back with no
// code run between (an argument list that is never made): the lowest
// watermark and the pool's growth see n cells taken, the counters one.
// temp; !
[[gnu::always_inline]] inline Cell *c_newcell_among(int32_t n) {
    audit_allocation(n);
    int32_t free = pool_free_for(n);
    if (free - n < pool.lowest_watermark) pool.lowest_watermark = free - n;
    pool.free = free - 1;
    return pop_free_cell();
}
// Gives back k reserved cells, as freeing them would.
[[gnu::always_inline]] inline void pool_unreserve(int32_t k) {
    pool.free += k;
#ifdef QUORVEX_AUDIT
    pool_reserved -= k;
#endif
}
// One of the cells the caller reserved, taken: the counters count it
// already, as taken. temp
[[gnu::always_inline]] inline Cell *c_newcell_reserved() {
#ifdef QUORVEX_AUDIT
    pool_reserved--;
#endif
    return pop_free_cell();
}
// c_newcell, and pool_reserve of k cells, for a caller about to count v, a
// value nothing may count yet: running out of cells gives v back first when
// it is a temporary, as no one else could. temp; !
void c_give_back_temp(Cell *v);
Cell *c_newcell_for_slow(Cell *v);
void pool_reserve_for_slow(int32_t k, Cell *v);
[[gnu::always_inline]] inline Cell *c_newcell_for(Cell *v) {
    if (pool.free <= 0 || ALLOCATIONS_MAY_FAIL) return c_newcell_for_slow(v);
    return c_newcell();
}
[[gnu::always_inline]] inline void pool_reserve_for(int32_t k, Cell *v) {
    if (pool.free < k || ALLOCATIONS_MAY_FAIL) return pool_reserve_for_slow(k, v);
    pool_reserve(k);
}

// Takes n cells, or none: an operation takes every cell it needs before it
// counts anything, so running out of cells part-way changes no count.
// Each cell temp; ! "no more free memory" (the cells taken so far given back).
void c_newcells_slow(Cell **out, int n);
[[gnu::always_inline]] inline void c_newcells(Cell **out, int n) {
    if (pool.free < n || ALLOCATIONS_MAY_FAIL) return c_newcells_slow(out, n);
    for (int i = 0; i < n; i++) out[i] = c_newcell();
}
// Puts a cell (a whole chunk chain from its head) back on the free list.
void c_free_chain(Cell *c);
// c_free for a pool cell known to be neither NIL nor a chunk chain.
[[gnu::always_inline]] inline void c_free_cell(Cell *c) {
    pool.free++;
    blank_header(c);
    c->car = &nil_cell;
    c->cdr = free_head;
    free_head = c;
}
[[gnu::always_inline]] inline void c_free(Cell *c) {
    if (c == &nil_cell) return;
    if (c->type == CHAIN) {
        c_free_chain(c);
        return;
    }
    c_free_cell(c);
}

// Start-up of the cell store: the free list, the constants, the reader's symbols.
void init_cells();
void pool_start();  // the static block on the free list
// The pool's cells, for the audit: the static block, then the grown cells.
size_t pool_grown_count();
Cell *pool_free_head();
Cell *pool_grown_cell(size_t i);
Cell *pool_static_cell(size_t i);

// ---------------------------------------------------------------- constructors
[[gnu::always_inline]] inline Cell *c_cons(Cell *car, Cell *cdr) {  // temp; !
    Cell *c = c_newcell();
    c->car = car;
    c->cdr = cdr;
    return c;
}
[[gnu::always_inline]] inline Cell *c_fixnum_in(Cell *c, int16_t v) {  // c: a cell just taken; temp
    c->type = FIXNUM;
    c->car = nullptr;
    c->fix = v;
    return c;
}
[[gnu::always_inline]] inline Cell *c_fixnum(int16_t v) { return c_fixnum_in(c_newcell(), v); }  // temp; !
Cell *c_float(float v);               // temp; !
Cell *c_chunk(std::string_view text); // temp; ! first 7 characters at most
Cell *c_chainnode(Cell *chunk);       // temp; !
Cell *c_string(std::string_view text);// temp; ! STRING below 8 characters, else a chain
// c_string whose cells are all taken before any is filled. temp; !
Cell *c_new_text(std::string_view text);
Cell *c_stream(Stream *s);            // temp; !
Cell *c_pointer(void *p);             // temp; !
Cell *c_subr(Builtin f);              // temp; !
Cell *c_fsubr(Builtin f);             // temp; !

// ---------------------------------------------------------------- accessors
[[noreturn]] void report_not_pair_car(Cell *x);
[[noreturn]] void report_not_pair_cdr(Cell *x);
[[gnu::always_inline]] inline Cell *CAR(Cell *x) {  // held; ! "not PAIR for CAR"
    if (x->type != PAIR) report_not_pair_car(x);
    return x->car;
}
[[gnu::always_inline]] inline Cell *CDR(Cell *x) {  // held; ! "not PAIR for CDR"
    if (x->type != PAIR) report_not_pair_cdr(x);
    return x->cdr;
}
const char *CSR(Cell *x);         // held text; ! " not STRING for CSR"
void *cvoidr(Cell *x);            // ! fatal "non-pointer passed to cvoidr"
Stream *cor(Cell *x);             // ! fatal "non-file passed to cor"
Builtin cfr(Cell *x);             // ! fatal "non-subrp passed to cfr"
int16_t ccr(Cell *x);             // ! fatal "nil passed to ccr"
Cell *fixp(Cell *x);              // t or NIL; ! fatal "nil passed to fixp"
int16_t cir(Cell *x);             // ! fatal reports of fixp / cir
float cflor(Cell *x);             // ! fatal reports of fixp / cflor
void rplcf(Cell *x, Builtin f, uint8_t type);  // ! "nil passed to rplcf"
void rplci(Cell *x, int16_t v);                // ! "nil passed to rplci"

// A SYMBOL the evaluator may bind without looking further: its flags byte
// is 0 (make_symbol clears it; the lambda-list keywords have it set), read
// with its type in one comparison.
constexpr uint8_t SYMBOL_LAMBDA_KEYWORD = 1;
[[gnu::always_inline]] inline bool is_plain_symbol(Cell *x) {
    uint16_t head;
    __builtin_memcpy(&head, &x->type, sizeof head);
    return head == SYMBOL;  // type SYMBOL in the low byte, no flags in the high one
}
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the type is the low byte of is_plain_symbol's pair");
[[gnu::always_inline]] inline bool is_identifier(Cell *x) { return x->type == SYMBOL || x->type == CONSTANT; }
inline bool is_string(Cell *x) { return x != NIL && (x->type == STRING || x->type == CHAIN); }
inline bool is_pair(Cell *x) { return x->type == PAIR; }  // NIL is a constant
inline Cell *truth(bool b) { return b ? &t_cell : NIL; }

// ---------------------------------------------------------------- text
// The text of an identifier's print name, a STRING or a chunk chain, taken
// whole; false for anything else. ! " not STRING for CSR" for a long print
// name, as the interpreter has always refused those; ! "nil passed to pname".
bool c_text(std::string &out, Cell *x);
int16_t c_textlen(Cell *x);      // characters of a name or string; -1 otherwise
std::string string_text(Cell *s);  // text of a STRING or chain (no checks)
// f(bytes, length) for each chunk of the text of s, a STRING or a chain, in
// order: a chunk's bytes up to its first zero byte (no checks).
template <class F> inline void each_text_chunk(Cell *s, F f) {
    if (s->type == STRING) {
        f(s->text, strnlen(s->text, 8));
        return;
    }
    for (Cell *n = s; n != NIL && n->type == CHAIN; n = n->cdr) f(n->car->text, strnlen(n->car->text, 8));
}

// ---------------------------------------------------------------- equality, lists
Cell *c_eq(Cell *a, Cell *b);       // t or NIL
Cell *c_equal(Cell *a, Cell *b);    // t or NIL; ! stack exhausted on absurd depth
bool equal_cells(Cell *a, Cell *b);
Cell *c_nth(int16_t n, Cell *list);   // held; !
Cell *c_member(Cell *v, Cell *list);  // held tail; !

// ---------------------------------------------------------------- counting
// c_protect keeps x (counts a temporary pair's contents first); c_unprotect
// gives back a reference without freeing; c_release gives it back and frees
// what nothing else holds. The common cases are inline; structures are
// walked with a work stack, never by recursion, and the walks never throw.
// A pair whose last count c_unprotect gives back keeps its fields counted
// (fields_counted), so that handing a structure back and counting it again,
// as every call that keeps its arguments does, walks nothing (refcount.cpp).
void protect_walk(Cell *x);    // x: a temporary pair
void release_walk(Cell *x);    // x: a pair whose count is 1, or a symbol at 0
// x: a cell at 0 that refers to no cell (so never NIL, which is never at 0)
[[gnu::always_inline]] inline void free_atom(Cell *x) {
    if (x->type == CHAIN) c_free_chain(x);
    else c_free_cell(x);
}

// NIL's record is a mutable global, so the compiler cannot see that its type
// is CONSTANT. A guard that has given its cell away holds NIL; on a cell the
// compiler knows to be NIL the three calls below fold to nothing.
#define QUORVEX_KNOWN_NIL(x) (__builtin_constant_p((x) == &nil_cell) && (x) == &nil_cell)

// The count a reference leaves on a constant: constants saturate (they are
// protected often and never released), and NIL is not counted.
[[gnu::always_inline]] inline void count_if_constant(Cell *x) {
    if (x->type == CONSTANT && x != NIL && x->count < INT32_MAX) x->count++;
}
// One more reference to a cell that needs no walk: an atom, a symbol, a
// constant or a pair that is counted already.
[[gnu::always_inline]] inline void c_count(Cell *x) {
    if (x->type != CONSTANT) x->count++;
    else count_if_constant(x);
}

// A pair no reference counts yet (a temporary), whose first counted
// reference counts its fields (protect_walk).
[[gnu::always_inline]] inline bool is_temp_pair(Cell *x) { return x->type == PAIR && x->count == 0; }

// c_protect of a cell a counted reference holds already (a symbol's value, an
// atom of code): never a temporary pair. Returns x.
[[gnu::always_inline]] inline Cell *c_count_held(Cell *x) {
    check_live(x, "c_count_held");
#ifdef QUORVEX_POISON
    if (is_temp_pair(x)) temporary_held(x);
#endif
    c_count(x);
    return x;
}

[[gnu::always_inline]] inline Cell *c_protect(Cell *x) {  // returns x
    if (QUORVEX_KNOWN_NIL(x)) return x;
    check_live(x, "c_protect");
    if (x->type == PAIR && x->count == 0) protect_walk(x);
    else c_count(x);
    return x;
}

[[gnu::always_inline]] inline void c_unprotect(Cell *x) {
    if (QUORVEX_KNOWN_NIL(x)) return;
    if (x == NIL) return;
    check_live(x, "c_unprotect");
#ifdef QUORVEX_POISON
    if (x->count <= 0) count_below_zero(x);
#endif
    if (x->type == PAIR && x->count == 1) x->fields_counted = 1;
    x->count--;
}

[[gnu::always_inline]] inline void c_release(Cell *x) {
    if (QUORVEX_KNOWN_NIL(x)) return;
    check_live(x, "c_release");
    uint8_t type = x->type;
    if (type == CONSTANT) return;  // NIL included
#ifdef QUORVEX_POISON
    if (x->count <= 0) count_below_zero(x);
#endif
    if (--x->count != 0) return;  // the common case, one test for every type
    // The last reference: a pair goes to the walk at count 1, as it takes it.
    if (type == PAIR) {
        x->count = 1;
        release_walk(x);
    } else if (type == SYMBOL) {
        release_walk(x);
    } else {
        free_atom(x);
    }
}

// c_release of two references to x at once (x: counted twice by the caller).
[[gnu::always_inline]] inline void c_release_twice(Cell *x) {
    if (x->type == CONSTANT) return;
#ifdef QUORVEX_POISON
    if (x->count <= 1) count_below_zero(x);
#endif
    if (x->count > 2) {
        x->count -= 2;
        return;
    }
    x->count = 1;
    c_release(x);
}

// c_release of a list, the common shape freed on the spot: pairs nothing else
// holds whose elements are atoms or pairs of two atoms (an argument list, a
// save list). At anything else the walk takes over from that pair, so cells
// are freed in the same order as by c_release.
[[gnu::always_inline]] inline bool c_last_ref(Cell *x) {
    return (x->type == PAIR || x->type == SYMBOL) && x->count == 1;
}
[[gnu::always_inline]] inline void c_drop_leaf(Cell *x) {  // x: not c_last_ref
    uint8_t type = x->type;
    if (type == CONSTANT) return;
    if (--x->count == 0 && type != PAIR) free_atom(x);
}
[[gnu::always_inline]] inline void c_release_list(Cell *p) {
    while (p->type == PAIR && p->count == 1) {
        Cell *a = p->car;
        if (a->type == PAIR && a->count == 1) {
            Cell *x = a->car, *y = a->cdr;
            // The same cell in both fields may reach 0 on the second drop:
            // the walk gives back its contents.
            if (x == y || c_last_ref(x) || c_last_ref(y)) break;
            c_drop_leaf(x);
            c_drop_leaf(y);
            c_free_cell(a);
        } else if (c_last_ref(a)) {
            break;
        } else {
            c_drop_leaf(a);
        }
        Cell *next = p->cdr;
        c_free_cell(p);
        p = next;
    }
    c_release(p);
}

// ---------------------------------------------------------------- surgery
// How many times a cell's contents have been replaced in place: code that
// ran a program can tell whether the structure it read before may differ.
extern uint32_t cells_replaced;
void c_copycell(Cell *dst, Cell *src);  // ! fatal reports

// ---------------------------------------------------------------- pair marks
// What the evaluator has learnt of a lambda's shape, kept in the flags byte
// of its pairs (a pair has no other use for it; a freed cell and a new one
// have it clear): the lambda's first pair holds PAIR_MARKED and the number of
// its parameters plus one (PAIR_SHAPE), the pairs the shape was read from
// PAIR_MARKED. A change to a marked pair forgets every mark and counts as a
// move, as every move, rplaca, rplacd, nconc and delete does.
constexpr uint8_t PAIR_MARKED = 0x80;
constexpr uint8_t PAIR_SHAPE = 0x07;
// Keeps the cells about to be marked, to clear them when the marks are
// forgotten; all are forgotten first when the list is full. n at most 16.
void pair_marks_remember(Cell *const *cells, int n);
void pair_marks_forget();
// Before a change to p in place that is not a move or list surgery (a
// property's value, a list of properties or of patterns).
[[gnu::always_inline]] inline void pair_changing(Cell *p) {
    if (p->subr_flags) [[unlikely]] {
        pair_marks_forget();
        cells_replaced++;  // a walk over running code looks for its place again
    }
}
int c_occurs(Cell *target, Cell *x);    // 1 when target is reachable from x
Cell *c_replace(Cell *a, Cell *b);      // held a; ! reports

// ---------------------------------------------------------------- guards
// A guard keeps one counted reference for its lifetime; unwinding gives it
// back. There are three:
//   Protected  keeps a reference and releases it at the end (freeing what
//              only it kept); give() hands the value on as it was made
//              (unprotect), temp or held.
//   Owned      adopts a reference the caller already has (an owned result,
//              such as evlis's list) and releases it at the end.
//   Borrowed   keeps a borrowed cell alive and unprotects it at the end, so
//              a temporary stays one.
// Protected and Borrowed take what is known of the cell, so that counting it
// needs no test it does not need: AnyCell (nothing known), SymbolCell,
// NamingSymbol (a symbol, for a Borrowed that never lets go early),
// AtomCell (neither a pair nor a constant: a SUBR, an FSUBR), CountedPair (a
// pair counted already elsewhere, a symbol's value) and SymbolOrNone (a
// symbol is kept, anything else left alone).
struct GuardLink {
#ifdef QUORVEX_AUDIT
    GuardLink *below;
    Cell *const *slot;
    static GuardLink *top;
    explicit GuardLink(Cell *const *s) : below(top), slot(s) { top = this; }
    ~GuardLink() { top = below; }
#else
    explicit GuardLink(Cell *const *) {}
#endif
    GuardLink(const GuardLink &) = delete;
    GuardLink &operator=(const GuardLink &) = delete;
};

// keep: the reference a guard takes (the cell, or NIL for none); release and
// unprotect: c_release and c_unprotect of a cell so kept (NIL included).
struct AnyCell {
    [[gnu::always_inline]] static Cell *keep(Cell *c) { return c_protect(c); }
    [[gnu::always_inline]] static void release(Cell *c) { c_release(c); }
    [[gnu::always_inline]] static void unprotect(Cell *c) { c_unprotect(c); }
};
// A cell whose count alone goes up and down when it is kept (a symbol, an
// atom, a pair counted already elsewhere); what giving it back frees differs.
struct CountOnly {
    [[gnu::always_inline]] static Cell *keep(Cell *c) {
        c->count++;
        return c;
    }
    [[gnu::always_inline]] static void unprotect(Cell *c) {
        if (c != NIL) c->count--;
    }
};
struct SymbolCell : CountOnly {
    [[gnu::always_inline]] static void release(Cell *c) {
        if (c != NIL && --c->count == 0) release_walk(c);
    }
};
// A cell known to be a symbol when kept, and kept until the guard ends (a
// called function's name): given back without a test for NIL.
struct NamingSymbol : CountOnly {
    [[gnu::always_inline]] static void unprotect(Cell *c) { c->count--; }
};
struct AtomCell : CountOnly {
    [[gnu::always_inline]] static void release(Cell *c) {
        if (c != NIL) release_kept(c);
    }
    [[gnu::always_inline]] static void release_kept(Cell *c) {  // c: not NIL
        if (--c->count == 0) free_atom(c);
    }
};
struct CountedPair : CountOnly {
    [[gnu::always_inline]] static void release(Cell *c) {
        if (c != NIL) release_kept(c);
    }
    [[gnu::always_inline]] static void release_kept(Cell *c) {  // c: not NIL
        if (c->count != 1) c->count--;
        else release_walk(c);
    }
    [[gnu::always_inline]] static void unprotect(Cell *c) { c_unprotect(c); }
};
struct SymbolOrNone : SymbolCell {
    [[gnu::always_inline]] static Cell *keep(Cell *c) { return c->type == SYMBOL ? SymbolCell::keep(c) : NIL; }
};

template <class Kind = AnyCell>
struct Protected : GuardLink {
    Cell *p;
    [[gnu::always_inline]] explicit Protected(Cell *c) : GuardLink(&p), p(Kind::keep(c)) {}
    [[gnu::always_inline]] ~Protected() { Kind::release(p); }
    Cell *get() const { return p; }
    operator Cell *() const { return p; }
    [[gnu::always_inline]] Cell *give() {  // temp or held, as the value was when kept
        Cell *r = p;
        p = NIL;
        Kind::unprotect(r);
        return r;
    }
    [[gnu::always_inline]] void reset(Cell *c) {  // keeps c, then gives back the old value
        Cell *old = p;
        p = Kind::keep(c);
        Kind::release(old);
    }
    [[gnu::always_inline]] void drop() {  // gives the reference back now
        Cell *old = p;
        p = NIL;
        Kind::release(old);
    }
    // drop, for a guard that still keeps a cell other than NIL (AtomCell,
    // CountedPair): no test for NIL.
    [[gnu::always_inline]] void drop_kept() {
        Cell *old = p;
        p = NIL;
        Kind::release_kept(old);
    }
};

struct Owned : GuardLink {
    Cell *p;
    [[gnu::always_inline]] explicit Owned(Cell *c) : GuardLink(&p), p(c) {}
    [[gnu::always_inline]] ~Owned() { c_release(p); }
    Cell *get() const { return p; }
    operator Cell *() const { return p; }
    [[gnu::always_inline]] Cell *take() {  // owned: the reference goes to the caller, still counted
        Cell *r = p;
        p = NIL;
        return r;
    }
    [[gnu::always_inline]] void drop() {
        Cell *old = p;
        p = NIL;
        c_release(old);
    }
    [[gnu::always_inline]] void drop_list() {  // drop, for a list as c_release_list takes it
        Cell *old = p;
        p = NIL;
        c_release_list(old);
    }
};

template <class Kind = AnyCell>
struct Borrowed : GuardLink {
    Cell *p;
    [[gnu::always_inline]] explicit Borrowed(Cell *c) : GuardLink(&p), p(Kind::keep(c)) {}
    [[gnu::always_inline]] ~Borrowed() { Kind::unprotect(p); }
    operator Cell *() const { return p; }
};

// ---------------------------------------------------------------- roots
// Module variables holding a counted reference for the whole run register
// their slot, so the audit can account for them.
void register_root(Cell **slot);
const std::vector<Cell **> &registered_roots();

// ---------------------------------------------------------------- arguments
// A missing argument reaches CAR of NIL: "not PAIR for CAR" with NIL.
inline Cell *rest_of(Cell *args) { return args->type == PAIR ? args->cdr : NIL; }
inline Cell *arg1(Cell *args) { return CAR(args); }                    // held; !
inline Cell *arg2(Cell *args) { return CAR(rest_of(args)); }           // held; !
inline Cell *arg3(Cell *args) { return CAR(rest_of(rest_of(args))); }  // held; !
inline bool has_arg2(Cell *args) { return rest_of(args) != NIL; }
