## Shared structure is walked once: equal, hash, _match and slot over a tree
## of 40 doublings (2^40 leaves in a few dozen cells) answer at once
@startup
; cannot read init.lsp, continuing...
@end
> (setq names '(x y z f p q n a b d colour size top red blue))
(x y z f p q n a b d colour size top red blue)
## x and y: built separately, equal; z: x's shape with a 2 as its last leaf;
## f: the same shape over one float, never equal even to itself
> (progn (setq x 1) (setq y 1) (setq z 2) (setq f 1.5) (setq p '*) (setq n 0))
0
> (do-while (< n 40)
|   (setq z (cons x z)) (setq x (cons x x)) (setq y (cons y y))
|   (setq f (cons f f)) (setq p (cons p p)) (setq n (+ n 1)))
40
## a structure against itself, against a copy, and where only the last leaf differs
> (cons (equal x x) (cons (equal x y) (cons (equal y x) (cons (equal x z) (equal z x)))))
(t t t  nil )
@same
> (cons (equal f f) (cons (equal (cons x x) (cons x y)) (equal (cons x 1) (cons x 2))))
( nil  t)
@same
> (cons (consp (member y (cons 1 (cons x nil)))) (member z (cons x (cons y nil))))
(t)
@same
## hash: 4^40 mod 257 for the doubled 1 (a number hashes as 1)
> (cons (hash x) (cons (hash y) (cons (hash z) (cons (hash p) (hash (cons x p))))))
(1 1 1 1 . 4)
@same
> (cons (_match p x) (cons (_match x x) (cons (_match x y) (cons (_match p z) (_match x p)))))
(t t t t)
@same
## slot: a diamond of super-classes 40 deep; the depth-first search finds the
## bottom's colour before the blue of the second branch at the top
> (progn (setq q 'top) (setq n 0))
0
> (do-while (< n 40)
|   (setq a (gensym)) (setq b (gensym)) (setq d (gensym))
|   (put q 'super-classes (cons a (cons b nil)))
|   (put a 'super-classes (cons d nil))
|   (put b 'super-classes (cons d nil))
|   (cond ((zerop n) (put b 'colour 'blue)))
|   (setq q d) (setq n (+ n 1)))
40
> (put q 'colour 'red)
red
> (slot 'top 'colour)
red
@same
> (slot 'top 'size)
Quorvex: *****  cannot find slot for object (slot) at line 21: (top . size)
back to top level...
@same
