## catch and throw: the body's value, throws across functions, nested tags,
## catching errors through error-tag, and POINTER cells that outlive their catch
@startup
; cannot read init.lsp, continuing...
@end
> (setq done 'before)
before
> '(k v outer inner x y in out oops other)
(k v outer inner x y in out oops other)

## The value of the last body form; the tag gets its previous value back
> (catch 'done 1 2 3)
3
@same
> done
before
> (catch 'done (throw 'done 7) (car 5))
7
@same
> done
before

## A throw leaves any number of calls; the forms after it never run
> (defun thrower (x) (throw 'k (cons x x)) (car 5))
thrower
> (defun middle (x) (thrower x) (car 6))
middle
> (catch 'k (middle 'v) (car 7))
(v . v)
@same
> (catch 'outer (catch 'inner (throw 'outer 'x)) 'y)
x
@same

## Nested catches of one tag: the inner one receives the throw and the outer
## goes on with its next form; each restores the value it found, so after
## the inner one the tag holds the outer catch's POINTER again
> (catch 'done (catch 'done (throw 'done 1)) 2)
2
@same
> (catch 'done (catch 'done (setq done 'inside)) done)
 something else
> (setq done 'before)
before
> (catch 'done (prin1 (catch 'done (throw 'done 'in))) (throw 'done 'out))
inout
@same
> done
before

## error-tag catches lisp errors: the report is written, the catch returns
## the offending object, and errors go to the top level again afterwards
> (catch 'error-tag (car 5))
Quorvex: *****  not PAIR for CAR at line 16: 5
5
@same
> (car 6)
Quorvex: *****  not PAIR for CAR at line 17: 6
back to top level...
@same
> (catch 'error-tag (error 'oops 1))
Quorvex: *****  user: at line 2: (oops 1)
(oops 1)
@same
> (catch 'error-tag (catch 'done (car 8)))
Quorvex: *****  not PAIR for CAR at line 3: 8
8
@same
> (catch 'done (catch 'error-tag (throw 'done (cons 1 2))) (car 9))
(1 . 2)
@same
> (car 10)
Quorvex: *****  not PAIR for CAR at line 5: 10
back to top level...

## Fatal reports and unexpected ) are not caught, and leave no catch behind
> (catch 'error-tag (ccr nil))
Quorvex: ***** nil passed to ccr at line 2
back to top level...
@same
> (catch 'error-tag (read))
| )
Quorvex: ***** unexpected ) at line 3
back to top level...
@same
> (car 11)
Quorvex: *****  not PAIR for CAR at line 2: 11
back to top level...
> (catch 'done (ccr nil))
Quorvex: ***** nil passed to ccr at line 2
back to top level...
@same
> done
before

## A catch's POINTER cell kept after the catch ended: returning it uses no
## freed cell, and throwing to it later is refused, even from inside another
## catch at the same depth
> (catch 'done done)
 something else
@same
> (setq kept (catch 'done done))
 something else
> (throw kept 1)
Quorvex: ***** throw to a catch that has ended at line 5
back to top level...
@same
> (catch 'done (setq kept done) 1)
1
> (catch 'other (throw kept 5) 6)
Quorvex: ***** throw to a catch that has ended at line 3
back to top level...
@same
> (catch 'done (throw 'done done))
 something else
@same

## Refused tags and throws
> (catch 5 1)
Quorvex: *****  cannot take value of at line 3: 5
back to top level...
@same
> (catch t 1)
tQuorvex: *****   can't set to a nonidentifier or constant at line 2: t
back to top level...
@same
> (throw 'nowhere 1)
Quorvex: *****  eval: unbound variable at line 2: nowhere
back to top level...
> (setq nowhere 5)
5
> (throw 'nowhere 1)
Quorvex: ***** non-pointer passed to cvoidr at line 3
back to top level...
@same
> (catch 'done (throw 'done))
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> done
before
