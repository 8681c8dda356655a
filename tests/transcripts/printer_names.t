## Print names that are not strings: printed as the datum they are, one
## level deep; a name within a name is a malformed name. Reports abbreviate
## by the whole depth, through names too.
@startup
; cannot read init.lsp, continuing...
@end
> (setq names '(s1 s2 s3 s4 foo bar sss deep n x y zz))
(s1 s2 s3 s4 foo bar sss deep n x y zz)
## a symbol named by itself
> (setq s1 'foo)
foo
> (put s1 'pname s1)
 something else
> (cons s1 (cons 'foo nil))
( something else foo)
> (princ s1)
 something else something else
@same
> (car s1)
Quorvex: *****  not PAIR for CAR at line 6:  something else
back to top level...
@same
## a name that is a list prints as that list, in the printer's mode
> (setq s2 'bar)
bar
> (put s2 'pname '(x "y" 5))
(x "y" 5)
> (cons s2 s2)
((x "y" 5) . (x "y" 5))
@same
> (princ s2)
(x y 5)(x "y" 5)
@same
## a symbol named by a list of itself, in a report
> (setq s3 'sss)
sss
> (progn (put s3 'pname (cons s3 nil)) 1)
1
> (car s3)
Quorvex: *****  not PAIR for CAR at line 8: ( something else)
back to top level...
@same
## a name 150 lists deep inside a report object 101 deep: cut at the report's depth
> (progn (setq deep 'x) (setq n 0) (do-while (< n 150) (setq deep (cons deep nil)) (setq n (+ n 1))))
150
> (progn (setq s4 (gensym)) (put s4 'pname deep) (setq deep s4) (setq n 0)
|   (do-while (< n 100) (setq deep (cons deep nil)) (setq n (+ n 1))))
100
> (slot deep 'zz)
Quorvex: *****  cannot find slot for object (slot) at line 5: ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((...))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))) . zz)
back to top level...
@same
