## load with its options, close, and the list builders reverse, append and
## backquote of the reader module
@file forms.lsp
(setq loaded 'yes)
(cons 1 2)
@end
@file broken.lsp
(setq before-error 'reached)

(car 'oops)
(setq after-error 'reached)
@end
@startup
; cannot read init.lsp, continuing...
@end
> '(loaded yes before-error after-error reached oops s tail r e a b x y c)
(loaded yes before-error after-error reached oops s tail r e a b x y c)

## The notice goes to standard error, values only with :print t; options in
## either order, and only t itself switches one on
> (load "forms.lsp")
; reading forms.lsp 
t
@same
> loaded
yes
> (load "forms.lsp" :verbose nil)
t
@same
> (load "forms.lsp" :verbose 1)
t
@same
> (load "forms.lsp" :print t)
; reading forms.lsp 
yes
(1 . 2)
t
@same
> (load "forms.lsp" :print t :verbose nil)
yes
(1 . 2)
t
@same
> (load "forms.lsp" :verbose nil :print t)
yes
(1 . 2)
t
@same
> (load "forms.lsp" :print 1 :verbose t)
; reading forms.lsp 
t
@same

## Nothing to load: NIL and no message; a keyword without its value is refused
> (load "missing.lsp")
 nil 
@same
> (load 'forms)
 nil 
> (load)
 nil 
@same
> (load "forms.lsp" :verbose)
Quorvex: *****  not PAIR for CAR at line 13:  nil 
back to top level...
@same

## An error abandons the file at the failing form, reported with its line
> (load "broken.lsp" :verbose nil)
Quorvex: *****  not PAIR for CAR at line 3: oops
back to top level...
> before-error
reached
> after-error
Quorvex: *****  eval: unbound variable at line 3: after-error
back to top level...

## close: the cell still prints as before; any use after it is a report
> (setq s (open "forms.lsp"))
<file:12>
> (read s)
(setq loaded 'yes)
> (close s)
t
> s
<file:12>
> (read s)
Quorvex: *****  stream is closed at line 6: <file:12>
back to top level...
@same
> (read-char s)
Quorvex: *****  stream is closed at line 2: <file:12>
back to top level...
@same
> (prin1 'x s)
Quorvex: *****  stream is closed at line 2: <file:12>
back to top level...
@same
> (close s)
t
@same
> (close 5)
Quorvex: ***** non-file passed to close at line 3
back to top level...
@same
> (rds 5)
Quorvex: ***** non-file passed to cor at line 2
back to top level...
@same

## reverse: new pairs, shared elements
> (setq e '(x))
(x)
> (eq (car (reverse (cons 1 (cons e nil)))) e)
t
@same
> (reverse '(1 2 3))
(3 2 1)
@same
> (reverse nil)
 nil 
@same
> (reverse '(1 . 2))
Quorvex: *****  not PAIR for CAR at line 6: 2
back to top level...
@same

## append: copies every argument but the last, which it shares
> (setq tail '(3))
(3)
> (setq r (append '(1 2) tail))
(1 2 3)
> (eq (cdr (cdr r)) tail)
t
> (eq (append nil tail) tail)
t
@same
> (append '(1) '(2) '(3) '(4))
(1 2 3 4)
@same
> (append '(1) 2)
(1 . 2)
@same
> (append '(1))
Quorvex: *****  not PAIR for CAR at line 8:  nil 
back to top level...
@same
> (append '(1 . 2) '(3))
Quorvex: *****  not PAIR for CAR at line 2: 2
back to top level...
@same

## backquote: splicing copies, the rest of a list is expanded before its
## first element, and every comma of nested templates is evaluated
> (setq a 1)
1
> (setq b '(2 3))
(2 3)
> `(x ,a ,@b y)
(x 1 2 3 y)
@same
> b
(2 3)
> (eq (cdr `(x ,@b)) b)
 nil 
@same
> `(x ,@b)
(x 2 3)
@same
> `(a . ,b)
(a 2 3)
@same
> (backquote (a comma b))
(a 2 3)
@same
> `(,(prin1 1) ,(prin1 2))
21(1 2)
@same
> `(,(prin1 'a) ,@(prin1 '(b)) ,(prin1 'c))
(b)ca(a b c)
@same
> `(1 `(2 ,a))
(1 `(2 1))
> (backquote x)
x
@same
> `(1 ,@5)
Quorvex: *****  not PAIR for CAR at line 14: 5
back to top level...
@same
> (backquote (comma))
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
