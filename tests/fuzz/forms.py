"""Random Quorvex forms built from the built-ins' names and arities.

Forms are made as nested Python lists (a symbol or number is a str) and
printed with show(). With lasting=False a form stores nothing that outlives
it: variables are bound only by let, let* and lambda parameters, property
lists are those of gensyms bound inside the form, and every error or throw
is caught inside the form; evaluating it must leave the cells in use as they
were. With lasting=True the fuzzer's seeds may also define and redefine
functions (while they run), set globals, move cells and put print names.
"""
import random

# name: arity (None: any number of arguments). Functions of values only: what
# they return is built from their arguments or new, and they keep nothing.
PURE = {
    "car": 1, "cdr": 1, "cons": 2, "list": None, "append": 2, "reverse": 1, "length": 1,
    "nth": 2, "cadr": 1, "caddr": 1, "cddr": 1, "member": 2, "assoc": 2, "assq": 2,
    "remove": 2, "last": 1, "nthcdr": 2, "equal": 2, "eq": 2, "atom": 1, "symbolp": 1,
    "consp": 1, "numberp": 1, "null": 1, "not": 1, "+": 2, "-": 2, "*": 2, "rem": 2,
    "max": 2, "min": 2, "1+": 1, "<": 2, ">": 2, "zerop": 1, "abs": 1, "hash": 1,
    "stringp": 1, "itoa": 1, "string<": 2, "float": 1, "floor": 1, "ccr": 1,
    "symbol-name": 1, "caar": 1, "cdar": 1, "integerp": 1, "floatp": 1,
}
ANY_ARGS = {"cons", "list", "equal", "eq", "atom", "symbolp", "consp", "numberp", "null", "not",
            "hash", "stringp", "ccr", "integerp", "floatp", "member", "remove"}
NUMBER_ARGS = {"+", "-", "*", "rem", "max", "min", "1+", "<", ">", "zerop", "abs", "itoa", "float",
               "floor", "nth", "nthcdr"}
SYMBOLS = ["foo", "bar", "k", "p", "q"]      # quoted data; interned before use
VARS = ["v%d" % i for i in range(1, 10)]      # local variables
GENS = ["g%d" % i for i in range(1, 4)]       # local variables holding gensyms
LOOPS = ["i1", "i2"]                          # loop variables: read, never set
FUNS = ["f1", "f2", "f3"]                     # global functions (lasting only)


def show(x):
    if isinstance(x, list):
        return "(" + " ".join(show(e) for e in x) + ")"
    return x


def quote(x):
    return ["quote", x]


class Gen:
    def __init__(self, seed, lasting=False, depth=3):
        self.rng = random.Random(seed)
        self.lasting = lasting
        self.depth = depth

    def pick(self, seq):
        return self.rng.choice(seq)

    def chance(self, p):
        return self.rng.random() < p

    # ------------------------------------------------------------ leaves
    def atom(self, scope):
        r = self.rng.random()
        if scope and r < 0.45:
            return self.pick(scope)
        if r < 0.6:
            return str(self.rng.randint(-3, 9))
        if r < 0.68:
            return self.pick(['"s"', '"abc"', '"a longer string"'])
        if r < 0.78:
            return quote(self.pick(SYMBOLS))
        if r < 0.86:
            return quote(self.data())
        return self.pick(["nil", "t", "2.5"])

    def data(self):
        n = self.rng.randint(1, 3)
        items = [self.pick(SYMBOLS + ["1", "2", '"s"']) for _ in range(n)]
        if self.chance(0.3):
            items += [".", self.pick(SYMBOLS)]
        return items

    # ------------------------------------------------------------ forms
    def form(self, scope, gens=(), depth=None):
        depth = self.depth if depth is None else depth
        if depth <= 0 or self.chance(0.2):
            return self.atom(scope)
        kinds = [self.call, self.call, self.shared, self.let, self.lambda_call, self.rest_call,
                 self.gensym_plist, self.higher, self.control, self.caught, self.recursion,
                 self.loop]
        if self.lasting:
            kinds += [self.global_store, self.call_defined, self.surgery]
        return self.pick(kinds)(scope, gens, depth - 1)

    def sub(self, scope, gens, depth):
        return self.form(scope, gens, depth)

    def call(self, scope, gens, depth):
        """A built-in of values, mostly with arguments of the kind it takes
        (an argument of another kind is a report, which ends the form early)."""
        name = self.pick(sorted(PURE))
        n = PURE[name] if PURE[name] is not None else self.rng.randint(0, 3)
        if name in ANY_ARGS or self.chance(0.1):
            return [name] + [self.sub(scope, gens, depth) for _ in range(n)]
        if name in NUMBER_ARGS:
            return [name] + [str(self.rng.randint(1, 9)) for _ in range(n)]
        return [name] + [["list"] + [self.sub(scope, gens, depth) for _ in range(self.rng.randint(1, 3))]
                         for _ in range(n)]

    def shared(self, scope, gens, depth):
        """The same cell twice in one result, or a shared tail."""
        v = self.pick(VARS)
        body = self.pick([
            ["cons", v, v], ["list", v, v, v], ["append", ["cons", v, "nil"], v],
            ["cons", v, ["cdr", v]], ["list", ["cons", v, v], v], ["assoc", v, ["list", ["cons", v, v]]],
            ["member", v, ["list", v, v]], ["reverse", ["list", v, v]], ["progn", ["push", v, v], v],
        ])
        return [["lambda", [v], body], self.pick([["list", self.sub(scope, gens, depth)],
                                                 ["cons", self.sub(scope, gens, depth), quote("foo")],
                                                 self.sub(scope, gens, depth)])]

    def body(self, scope, gens, depth, n=None):
        n = n or self.rng.randint(1, 3)
        out = []
        for _ in range(n - 1):
            settable = [v for v in scope if v not in LOOPS]
            if self.chance(0.3) and settable:
                out.append(["setq", self.pick(settable), self.sub(scope, gens, depth)])
            else:
                out.append(self.sub(scope, gens, depth))
        out.append(self.sub(scope, gens, depth))
        return out

    def let(self, scope, gens, depth):
        names = self.rng.sample(VARS, self.rng.randint(1, 3))
        star = self.chance(0.5)
        binds, inner = [], list(scope)
        for v in names:
            binds.append([v, self.sub(inner if star else scope, gens, depth)])
            if star:
                inner.append(v)
        inner = sorted(set(scope) | set(names))
        return ["let*" if star else "let", binds] + self.body(inner, gens, depth)

    def lambda_call(self, scope, gens, depth):
        names = self.rng.sample(VARS, self.rng.randint(1, 3))
        params = list(names)
        args = [self.sub(scope, gens, depth) for _ in names]
        if self.chance(0.3):
            params.insert(len(params) - 1, "&optional")
            if self.chance(0.5):
                args.pop()
        return [["lambda", params] + self.body(sorted(set(scope) | set(names)), gens, depth)] + args

    def rest_call(self, scope, gens, depth):
        z = self.pick(VARS)
        body = self.pick([[["push", z, z]], [z], [["cons", z, z]], self.body(sorted(set(scope) | {z}), gens, depth)])
        call = [["lambda", ["&rest", z]] + body] + [self.sub(scope, gens, depth) for _ in range(self.rng.randint(0, 3))]
        return [call] if self.chance(0.2) and body == [["push", z, z]] else call

    def gensym_plist(self, scope, gens, depth):
        g = self.pick(GENS)
        key = quote(self.pick(SYMBOLS))
        steps = [["put", g, key, self.sub(scope, gens, depth)]]
        if self.chance(0.4):
            steps.append(["put", g, quote(self.pick(SYMBOLS)), self.sub(scope, gens, depth)])
        if self.chance(0.3):
            steps.append(["remprop", g, key])
        last = self.pick([["get", g, key], ["symbol-plist", g], g, ["list", g, g], ["cons", g, g]])
        return [["lambda", [g]] + steps + [last], ["gensym"]]

    def higher(self, scope, gens, depth):
        v = self.pick(VARS)
        fn = quote(["lambda", [v]] + self.body(sorted(set(scope) | {v}), gens, depth, 1))
        lst = ["list"] + [self.sub(scope, gens, depth) for _ in range(self.rng.randint(0, 3))]
        return self.pick([["mapcar", fn, lst], ["apply", fn, ["list", self.sub(scope, gens, depth)]],
                          ["funcall", fn, self.sub(scope, gens, depth)],
                          ["eval", quote([["lambda", [v], ["cons", v, v]], self.atom([])])],
                          ["mapc", fn, lst]])

    def control(self, scope, gens, depth):
        a, b, c = (self.sub(scope, gens, depth) for _ in range(3))
        return self.pick([["if", a, b, c], ["when", a, b], ["unless", a, b], ["cond", [a, b], ["t", c]],
                          ["and", a, b], ["or", a, b], ["progn", a, b]])

    def caught(self, scope, gens, depth):
        err = self.pick([["car", "5"], ["error", '"boom"', self.sub(scope, gens, depth)], ["+", quote("foo"), "1"],
                         ["cdr", '"s"']])
        v = self.pick(VARS)
        inner = self.pick([
            err,
            [["lambda", [v], ["list", v, err]], self.sub(scope, gens, depth)],
            ["let", [[v, self.sub(scope, gens, depth)]], ["cons", v, err]],
            ["mapcar", quote(["lambda", [v], ["car", v]]), ["list", "1", "2"]],
        ])
        if self.chance(0.5):
            return ["catch", quote("error-tag"), self.sub(scope, gens, depth), inner]
        val = self.sub(scope, gens, depth)
        thrower = self.pick([
            ["throw", quote("k"), val],
            [["lambda", [v], ["throw", quote("k"), ["cons", v, v]]], val],
            ["mapcar", quote(["lambda", [v], ["throw", quote("k"), v]]), ["list", val]],
            ["dotimes", ["i", "3"], ["throw", quote("k"), val]],
        ])
        return ["catch", quote("k"), self.sub(scope, gens, depth), thrower]

    def recursion(self, scope, gens, depth):
        v = self.pick(VARS)
        step = self.pick([["cons", "n", ["funcall", "self", "self", ["-", "n", "1"]]],
                          ["list", v, ["funcall", "self", "self", ["-", "n", "1"]]],
                          ["append", ["funcall", "self", "self", ["-", "n", "1"]], ["list", v, v]]])
        fn = quote(["lambda", ["self", "n"], ["cond", [["<", "n", "1"], v], ["t", step]]])
        return [["lambda", [v], ["funcall", fn, fn, str(self.rng.randint(0, 6))]], self.sub(scope, gens, depth)]

    def loop(self, scope, gens, depth):
        v = self.pick(LOOPS)
        acc = self.pick(VARS)
        inner = sorted(set(scope) | {v, acc})
        body = ["push", self.pick([v, ["cons", v, acc], self.sub(inner, gens, depth)]), acc]
        head = self.pick([["dotimes", [v, str(self.rng.randint(0, 4))], body],
                          ["dolist", [v, ["list", self.sub(scope, gens, depth), self.sub(scope, gens, depth)]], body]])
        return ["let", [[acc, "nil"]], head, acc]

    # ------------------------------------------------------------ lasting (fuzzer seeds only)
    def global_store(self, scope, gens, depth):
        return self.pick([["setq", self.pick(SYMBOLS), self.sub(scope, gens, depth)],
                          ["put", quote(self.pick(SYMBOLS)), quote(self.pick(SYMBOLS)), self.sub(scope, gens, depth)],
                          ["put", quote(self.pick(SYMBOLS)), quote("pname"), self.pick([quote(self.pick(SYMBOLS)), ["list", quote("foo")], '"nm"'])],
                          ["set", quote(self.pick(SYMBOLS)), self.sub(scope, gens, depth)]])

    def call_defined(self, scope, gens, depth):
        return [self.pick(FUNS)] + [self.sub(scope, gens, depth) for _ in range(self.rng.randint(0, 2))]

    def surgery(self, scope, gens, depth):
        f = self.pick(FUNS)
        return self.pick([
            ["move", ["cddr", ["symbol-value", quote(f)]], quote([quote("moved")])],
            ["move", ["symbol-value", quote(f)], quote(["lambda", [], "9"])],
            ["defun", f, ["x"], self.sub(["x"], gens, depth)],
            ["move", quote(self.pick(SYMBOLS)), self.sub(scope, gens, depth)],
            ["move", ["list", "1", "2"], self.sub(scope, gens, depth)],
        ])

    def definitions(self):
        out = []
        for f in FUNS:
            params = self.rng.sample(["x", "y", "z"], self.rng.randint(0, 3))
            body = self.body(params, (), self.depth - 1)
            out.append(["defun", f, params] + body)
        return out

    def top(self):
        """A form for the count-invariance test."""
        return self.form([], ())

    def program(self):
        """A fuzzer seed: definitions, then forms that may keep what they make."""
        lines = []
        if self.chance(0.15):
            lines.append(";cells %d" % self.rng.choice([0, 3, 10, 50, 200, 1000, 5000]))
        lines += [show(d) for d in self.definitions()]
        lines += [show(self.form([], ())) for _ in range(self.rng.randint(1, 6))]
        return "\n".join(lines) + "\n"
