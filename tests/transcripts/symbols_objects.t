## Property lists, slots with inheritance, and the oblist primitives with _match
@startup
; cannot read init.lsp, continuing...
@end
> (setq names '(a colour red blue x y size k p q b d unit cm point s1 abc zzz nothing junk from-d from-p f3))
(a colour red blue x y size k p q b d unit cm point s1 abc zzz nothing junk from-d from-p f3)
> (put 'a 'colour 'red)
red
> (get 'a 'colour)
red
> (symbol-plist 'a)
(PNAME "a" colour red)
> (put 'a 'colour 'blue)
blue
> (symbol-plist 'a)
(PNAME "a" colour blue)
> (put 'a 'x 1)
1
> (put 'a 'y 2)
2
> (symbol-plist 'a)
(PNAME "a" colour blue x 1 y 2)
> (remprop 'a 'colour)
blue
> (remprop 'a 'colour)
 nil 
> (get 'a 'size)
 nil 
> (put nil 'k 1)
1
> (get nil 'k)
1
> (symbol-plist nil)
(PNAME "nil" k 1)
> (symbol-plist)
 nil 
> (get 'a 'pname)
"a"
> (put 5 'k 1)
1
> (get 5 'k)
 nil 
> (symbol-plist 5)
 nil 
> (put 'a 'k)
Quorvex: *****  not PAIR for CAR at line 21:  nil 
back to top level...
@same
> (get)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
## Slots: own first, then super-classes depth first, left to right
> (slot 5 'class)
fixnum
> (slot 2.5 'class)
float
> (slot '(1) 'class)
cons
> (slot "s" 'class)
string
> (slot 'a 'class)
symbol
> (slot nil 'class)
symbol
> (put 'a 'class 'point)
point
> (slot 'a 'class)
point
> (put 'p 'x 3)
3
> (put 'q 'super-classes '(p))
(p)
> (slot 'q 'x)
3
> (put 'q 'x 4)
4
> (slot 'q 'x)
4
> (put 'b 'super-classes '(p))
(p)
> (put 'd 'y 'from-d)
from-d
> (put 'q 'super-classes '(b d))
(b d)
> (slot 'q 'y)
from-d
> (put 'p 'y 'from-p)
from-p
> (slot 'q 'y)
from-p
> (put 'fixnum 'unit 'cm)
cm
> (slot 7 'unit)
cm
> (slot error-tag 'class)
 nil 
> (slot 'q 'nothing)
Quorvex: *****  cannot find slot for object (slot) at line 24: (q . nothing)
back to top level...
@same
> (slot 7 'nothing)
Quorvex: *****  cannot find slot for object (slot) at line 2: (7 . nothing)
back to top level...
@same
> (put 'd 'super-classes 'junk)
junk
> (slot 'q 'nothing)
Quorvex: *****  not PAIR for CAR at line 3: junk
back to top level...
@same
> (put 'd 'super-classes '(q))
(q)
> (slot 'q 'nothing)
Quorvex: *****  circular super-classes in slot search at line 3: q
back to top level...
@same
> (slot 'q 'x)
4
@same
> (slot 'q)
Quorvex: *****  not PAIR for CAR at line 3:  nil 
back to top level...
@same
## _match and the oblist primitives
> (_match '* 'anything)
t
> (_match '(a *) '(a b))
t
> (_match '(a *) '(a b c))
 nil 
> (_match '(a . *) '(a b c))
t
> (_match 'a 'b)
 nil 
> (_match "x" "x")
t
> (_match 'a '*)
 nil 
> (setq s1 (outsym "abc"))
abc
> (eq (rdpsym "abc") s1)
t
> (eq 'abc s1)
t
> (inpsym "abc")
"abc"
> (eq 'abc s1)
 nil 
> (rdpsym "zzzz")
 nil 
> (eq (rdpsym 'car) 'car)
t
> (eq (addsym "abc") 'abc)
t
> (eq (addsym "abc" 'k) 'abc)
 nil 
> (setq f3 (addsym '(f 1 2)))
(f 1 2)
> (eq (addsym '(f 1 2)) f3)
t
> (eq (rdpsym '(f 1 2)) f3)
t
> (eq (rdpsym '(f * *)) f3)
t
> (rdpsym '(f 1))
 nil 
> (inpsym "nil")
 nil 
> (addsym "nil")
 nil 
> (inpsym "zzzz")
 nil 
> (_match)
Quorvex: *****  not PAIR for CAR at line 26:  nil 
back to top level...
@same

