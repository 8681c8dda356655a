## Symbols: interning, values, constants, hashing, gensym and the oblist
@startup
; cannot read init.lsp, continuing...
@end
> (setq names '(a b x k kk abc k1))
(a b x k kk abc k1)
> (intern "nil")
 nil 
> (eq (intern "abc") 'abc)
t
> (eq (intern "Foo") (intern "foo"))
 nil 
> (symbol-name (intern "Foo"))
"Foo"
> (eq (intern "NIL") nil)
 nil 
> (intern "abcdefgh")
Quorvex: *****   not STRING for CSR at line 7: "abcdefgh"
back to top level...
@same
> (intern 'abc)
Quorvex: *****   not STRING for CSR at line 2: abc
back to top level...
@same
> (intern)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> (member nil (oblist))
 nil 
> (consp (member 't (oblist)))
t
> (consp (member 'pname (oblist)))
t
> (consp (member 'unbound (oblist)))
t
## Names and values
> (symbol-name nil)
"nil"
> (symbol-name 'abc)
"abc"
> (symbol-name 5)
Quorvex: ***** non-symbol passed to symbol-name at line 8
back to top level...
@same
> (symbol-value 'x)
Quorvex: *****  :value: cannot value non-symbol at line 2: x
back to top level...
@same
> (boundp 'x)
 nil 
> (set 'x 3)
3
> (symbol-value 'x)
3
> (boundp 'x)
t
> (boundp 5)
Quorvex: *****  cannot take value of at line 6: 5
back to top level...
@same
> (symbol-value 5)
Quorvex: *****  :value: cannot value non-symbol at line 2: 5
back to top level...
@same
> (set 't 1)
tQuorvex: *****   can't set to a nonidentifier or constant at line 2: t
back to top level...
@same
> t
t
> (set 'x x)
3
> x
3
## Constants
> (defconstant k 1)
1
> (defconstant k 2)
kQuorvex: *****   can't set to a nonidentifier or constant at line 6: k
back to top level...
@same
> (setq k 2)
kQuorvex: *****   can't set to a nonidentifier or constant at line 2: k
back to top level...
@same
> k
1
> (defconstant nil 1)
 nil Quorvex: *****   can't set to a nonidentifier or constant at line 3:  nil 
back to top level...
@same
## Hash values
> (hash "abc")
96
> (hash "abcdefghij")
60
> (hash 'abc)
1
> (hash nil)
0
> (hash '(a b))
6
> (hash '(f 1 2))
14
> (hash "nil")
107
> (hash "t")
116
> (hash (intern "‚"))
1
> (hash "‚")
-126
## gensym: G1 first, the counter settable, 16-bit wrap; never interned
> (setq g1 (gensym))
G1
> (setq g2 (gensym))
G2
> (eq g1 'g1)
 nil 
> (gensym 100)
G100
> (gensym)
G101
> (gensym 32767)
G32767
> (gensym)
G-32768
> (gensym 'a)
Quorvex: ***** non-integer passed to cir at line 19
back to top level...
@same
> (boundp (gensym 5))
 nil 

