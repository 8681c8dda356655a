## Forms that keep nothing must give back every cell they take: each
## returns a structure with one cell in it twice, or unwinds from inside
## a call. The first line interns their symbols.
@env LISPINIT=$SRC/init.lsp
> (null '((dolist (v1 ((lambda (&rest v2) (push v2 v2)) 5))) (let ((v1 ((lambda (&rest v2) (cons v2 v2)) 9)))) ((lambda (v1) (cons v1 v1)) (cons 1 nil)) ((lambda (&rest v1) (cons v1 v1)) 4) ((lambda (v1) (push v1 v1)) (let ((v2)) (push 1 v2))) ((lambda (&rest v1) (push v1 v1)) 1) ((lambda (v1) (push v1 v1)) (cond ((cons 6 nil)))) ((lambda (g1) ((lambda (&rest v1) (push v1 v1)) 1)) nil) ((lambda (v1) (push v1 v1)) (cons 3 nil)) ((lambda (v1) (cons v1 v1)) (list 0)) (let ((v1)) (dotimes (v2 3) (push v1 v1)) v1) (let* ((v1 ((lambda (v2) (append (cons v2 nil) v2)) (cons 8 nil))))) ((lambda (v1) (append (cons v1 nil) v1)) (let ((v2)) (push 1 v2))) ((lambda (v1) (push v1 v1)) (list 7)) (let ((v1 ((lambda (v2) (cons v2 v2)) (cons 1 nil))))) (cond (((lambda (v1) (cons v1 v1)) (list 8)))) ((lambda (&rest v1) (cons v1 v1)) (gensym)) (let ((v1 ((lambda (v2) (append (cons v2 nil) v2)) (list 9))))) (dolist (v1 ((lambda (v2)) ((lambda (g1) (cons g1 g1)) (gensym))))) ((lambda (v1) (assoc v1 (list (cons v1 v1)))) (list 1)) ((lambda (v1) ((lambda (&rest v2) (push v2 v2)) 1)) nil) ((lambda nil ((lambda (v1) (cons v1 v1)) (list ((lambda (v2) 1) nil))))) ((lambda (v1 v2 v3)) ((lambda (g1) (cons g1 g1)) (gensym)) 1 nil) ((lambda (v1) (cons v1 v1)) (cons (gensym) nil)) ((lambda (v1) (append (cons v1 nil) v1)) (cons 6 nil)) (dolist (v1 ((lambda (v2) (cons v2 v2)) (list 8)))) ((lambda (v1 v2)) ((lambda (g1) (cons g1 g1)) (gensym)) 1) (let* ((v1 ((lambda (&rest v2) (push v2 v2)) 2)))) ((lambda (v1) (append (cons v1 nil) v1)) (list 2)) ((lambda (g1) ((lambda (&rest v1) (cons v1 v1)) 1)) nil) ((lambda (v1) (assoc v1 (list (cons v1 v1)))) ((lambda (v2) ((lambda (self n) (cond ((cons n nil)))) nil 6)) nil)) ((lambda (&rest v1) (push v1 v1)) (gensym)) (let ((v1 ((lambda (&rest v2) (push v2 v2)) 0)))) ((lambda (g1) ((lambda (&rest v1) (cons v1 v1)) (gensym))) nil) (let* ((v1 ((lambda (&rest v2) (cons v2 v2)) 1)))) (dolist (push ((lambda (v1) (append (cons v1 nil) v1)) (list 1)))) ((lambda (v1) (append (cons v1 nil) v1)) (list (gensym))) ((lambda (v1) (assoc v1 (list (cons v1 v1)))) (list (quote (t)))) ((lambda (v1) ((lambda (v2) (assoc v2 (list (cons v2 v2)))) (cons 9 nil))) nil) ((lambda (v1 v2 v3)) nil ((lambda (&rest v4) (cons v4 v4)) nil) nil) ((lambda (v1 v2)) nil ((lambda (v3) (append (cons v3 nil) v3)) (cons t nil))) (let ((v1 ((lambda (&rest v2) (push v2 v2)) nil)))) ((lambda (g1) ((lambda (v1) (assoc v1 (list (cons v1 v1)))) (list (gensym)))) nil) ((lambda (v1 &optional v2) ((lambda (v2) (cons v2 v2)) v1)) (let ((v3)) (push 1 v3))) ((lambda (v1) ((lambda (v2) (assoc v2 (list (cons v2 v2)))) (let ((v3)) (push 1 v3)))) 1) ((lambda (g1) ((lambda (&rest v1) (cons v1 v1)) (quote (p)))) nil) ((lambda (&rest v1) (push v1 v1)) (quote (p))) ((lambda (v1) (assoc v1 (list (cons v1 v1)))) ((lambda (v2) ((lambda (self n) (cond ((list 1)))) nil 2)) 7)) ((lambda nil ((lambda (v1 v2 v3) ((lambda (&rest v4) (push v4 v4)) 1)) 1 1 nil))) ((lambda (v1 v2) ((lambda (v3) (cons v3 v3)) (list 1))) 1 1) ((lambda (v1) (cons v1 v1)) (cons ((lambda (v2) 1) nil) nil)) (dolist (v1 ((lambda (&rest v2) (push v2 v2)) nil))) (floatp ((lambda (g1) (cons g1 g1)) (gensym))) ((lambda (v1) ((lambda (v1) (cons v1 v1)) (cons 1 nil))) 1) ((lambda (v1 v2) ((lambda (v3) (push v3 v3)) v1)) (let ((v4)) (push 1 v4)) nil) ((lambda (v1) (push v1 v1)) (let (v1) (push 1 v1))) (cond (((lambda (v1) (assoc v1 (list (cons v1 v1)))) (list 1)))) (let ((v1 ((lambda (v2) (push v2 v2)) (cons nil nil))))) ((lambda (&rest v1) (cons v1 v1)) nil nil) ((lambda (g1) (cond (((lambda (v1) (push v1 v1)) (cons 5 nil))))) nil) ((lambda (g1) ((lambda (v1) ((lambda (&rest v2) (cons v2 v2)) 1)) 4)) nil) ((lambda (&rest v1) (push v1 v1)) (quote (q))) ((lambda (g1) ((lambda (v1) (append (cons v1 nil) v1)) (cons 5 nil))) nil) (dolist (v1 ((lambda (v2) (push v2 v2)) (list 9)))) ((lambda (v1) (append (cons v1 nil) v1)) (eval (quote ((lambda (v2) (cons 1 1)) 8)))) (dolist (v1 ((lambda (&rest v2) (cons v2 v2)) 5))) ((lambda (v1) ((lambda (v2) (assoc v2 (list (cons v2 v2)))) (cons 7 nil))) 1) ((lambda (v1) (cons v1 v1)) ((lambda (&rest v2) v2) 5)) ((lambda (v1 v2) ((lambda (v3) (cons v3 v3)) (list 1))) 3 nil) ((lambda (&rest v1) (push v1 v1)) (let ((v2)) (push nil v2))) ((lambda (v1 v2) ((lambda (v3) (assoc v3 (list (cons v3 v3)))) (cons 1 nil))) 8 9) ((lambda (v1) ((lambda (v1) (append (cons v1 nil) v1)) (cons 1 nil))) nil) ((lambda (v1 v2) ((lambda (&rest v3) (push v3 v3)) 1)) nil nil) (dolist (v1 (let ((v2 ((lambda (&rest v3) (push v3 v3)) 3)))))) ((lambda (v1) (append (cons v1 nil) v1)) (cons (quote (q)) nil)) ((lambda (v1) (push v1 v1)) (list ((lambda nil 1)))) ((lambda (&rest v1) (push v1 v1)) t nil)))
 nil 
> (dolist (v1 ((lambda (&rest v2) (push v2 v2)) 5)))
 nil 
@same
> (let ((v1 ((lambda (&rest v2) (cons v2 v2)) 9))))
 nil 
@same
> ((lambda (v1) (cons v1 v1)) (cons 1 nil))
((1) 1)
@same
> ((lambda (&rest v1) (cons v1 v1)) 4)
((4) 4)
@same
> ((lambda (v1) (push v1 v1)) (let ((v2)) (push 1 v2)))
((1) 1)
@same
> ((lambda (&rest v1) (push v1 v1)) 1)
((1) 1)
@same
> ((lambda (v1) (push v1 v1)) (cond ((cons 6 nil))))
((6) 6)
@same
> ((lambda (g1) ((lambda (&rest v1) (push v1 v1)) 1)) nil)
((1) 1)
@same
> ((lambda (v1) (push v1 v1)) (cons 3 nil))
((3) 3)
@same
> ((lambda (v1) (cons v1 v1)) (list 0))
((0) 0)
@same
> (let ((v1)) (dotimes (v2 3) (push v1 v1)) v1)
((( nil )  nil ) ( nil )  nil )
@same
> (let* ((v1 ((lambda (v2) (append (cons v2 nil) v2)) (cons 8 nil)))))
 nil 
@same
> ((lambda (v1) (append (cons v1 nil) v1)) (let ((v2)) (push 1 v2)))
((1) 1)
@same
> ((lambda (v1) (push v1 v1)) (list 7))
((7) 7)
@same
> (let ((v1 ((lambda (v2) (cons v2 v2)) (cons 1 nil)))))
 nil 
@same
> (cond (((lambda (v1) (cons v1 v1)) (list 8))))
((8) 8)
@same
> ((lambda (&rest v1) (cons v1 v1)) (gensym))
((G1) G1)
@same
> (let ((v1 ((lambda (v2) (append (cons v2 nil) v2)) (list 9)))))
 nil 
@same
> (dolist (v1 ((lambda (v2)) ((lambda (g1) (cons g1 g1)) (gensym)))))
 nil 
@same
> ((lambda (v1) (assoc v1 (list (cons v1 v1)))) (list 1))
((1) 1)
@same
> ((lambda (v1) ((lambda (&rest v2) (push v2 v2)) 1)) nil)
((1) 1)
@same
> ((lambda nil ((lambda (v1) (cons v1 v1)) (list ((lambda (v2) 1) nil)))))
((1) 1)
@same
> ((lambda (v1 v2 v3)) ((lambda (g1) (cons g1 g1)) (gensym)) 1 nil)
 nil 
@same
> ((lambda (v1) (cons v1 v1)) (cons (gensym) nil))
((G4) G4)
@same
> ((lambda (v1) (append (cons v1 nil) v1)) (cons 6 nil))
((6) 6)
@same
> (dolist (v1 ((lambda (v2) (cons v2 v2)) (list 8))))
 nil 
@same
> ((lambda (v1 v2)) ((lambda (g1) (cons g1 g1)) (gensym)) 1)
 nil 
@same
> (let* ((v1 ((lambda (&rest v2) (push v2 v2)) 2))))
 nil 
@same
> ((lambda (v1) (append (cons v1 nil) v1)) (list 2))
((2) 2)
@same
> ((lambda (g1) ((lambda (&rest v1) (cons v1 v1)) 1)) nil)
((1) 1)
@same
> ((lambda (v1) (assoc v1 (list (cons v1 v1)))) ((lambda (v2) ((lambda (self n) (cond ((cons n nil)))) nil 6)) nil))
((6) 6)
@same
> ((lambda (&rest v1) (push v1 v1)) (gensym))
((G6) G6)
@same
> (let ((v1 ((lambda (&rest v2) (push v2 v2)) 0))))
 nil 
@same
> ((lambda (g1) ((lambda (&rest v1) (cons v1 v1)) (gensym))) nil)
((G7) G7)
@same
> (let* ((v1 ((lambda (&rest v2) (cons v2 v2)) 1))))
 nil 
@same
> (dolist (push ((lambda (v1) (append (cons v1 nil) v1)) (list 1))))
 nil 
@same
> ((lambda (v1) (append (cons v1 nil) v1)) (list (gensym)))
((G8) G8)
@same
> ((lambda (v1) (assoc v1 (list (cons v1 v1)))) (list (quote (t))))
(((t)) (t))
@same
> ((lambda (v1) ((lambda (v2) (assoc v2 (list (cons v2 v2)))) (cons 9 nil))) nil)
((9) 9)
@same
> ((lambda (v1 v2 v3)) nil ((lambda (&rest v4) (cons v4 v4)) nil) nil)
 nil 
@same
> ((lambda (v1 v2)) nil ((lambda (v3) (append (cons v3 nil) v3)) (cons t nil)))
 nil 
@same
> (let ((v1 ((lambda (&rest v2) (push v2 v2)) nil))))
 nil 
@same
> ((lambda (g1) ((lambda (v1) (assoc v1 (list (cons v1 v1)))) (list (gensym)))) nil)
((G9) G9)
@same
> ((lambda (v1 &optional v2) ((lambda (v2) (cons v2 v2)) v1)) (let ((v3)) (push 1 v3)))
((1) 1)
@same
> ((lambda (v1) ((lambda (v2) (assoc v2 (list (cons v2 v2)))) (let ((v3)) (push 1 v3)))) 1)
((1) 1)
@same
> ((lambda (g1) ((lambda (&rest v1) (cons v1 v1)) (quote (p)))) nil)
(((p)) (p))
@same
> ((lambda (&rest v1) (push v1 v1)) (quote (p)))
(((p)) (p))
@same
> ((lambda (v1) (assoc v1 (list (cons v1 v1)))) ((lambda (v2) ((lambda (self n) (cond ((list 1)))) nil 2)) 7))
((1) 1)
@same
> ((lambda nil ((lambda (v1 v2 v3) ((lambda (&rest v4) (push v4 v4)) 1)) 1 1 nil)))
((1) 1)
@same
> ((lambda (v1 v2) ((lambda (v3) (cons v3 v3)) (list 1))) 1 1)
((1) 1)
@same
> ((lambda (v1) (cons v1 v1)) (cons ((lambda (v2) 1) nil) nil))
((1) 1)
@same
> (dolist (v1 ((lambda (&rest v2) (push v2 v2)) nil)))
 nil 
@same
> (floatp ((lambda (g1) (cons g1 g1)) (gensym)))
 nil 
@same
> ((lambda (v1) ((lambda (v1) (cons v1 v1)) (cons 1 nil))) 1)
((1) 1)
@same
> ((lambda (v1 v2) ((lambda (v3) (push v3 v3)) v1)) (let ((v4)) (push 1 v4)) nil)
((1) 1)
@same
> ((lambda (v1) (push v1 v1)) (let (v1) (push 1 v1)))
((1) 1)
@same
> (cond (((lambda (v1) (assoc v1 (list (cons v1 v1)))) (list 1))))
((1) 1)
@same
> (let ((v1 ((lambda (v2) (push v2 v2)) (cons nil nil)))))
 nil 
@same
> ((lambda (&rest v1) (cons v1 v1)) nil nil)
(( nil   nil )  nil   nil )
@same
> ((lambda (g1) (cond (((lambda (v1) (push v1 v1)) (cons 5 nil))))) nil)
((5) 5)
@same
> ((lambda (g1) ((lambda (v1) ((lambda (&rest v2) (cons v2 v2)) 1)) 4)) nil)
((1) 1)
@same
> ((lambda (&rest v1) (push v1 v1)) (quote (q)))
(((q)) (q))
@same
> ((lambda (g1) ((lambda (v1) (append (cons v1 nil) v1)) (cons 5 nil))) nil)
((5) 5)
@same
> (dolist (v1 ((lambda (v2) (push v2 v2)) (list 9))))
 nil 
@same
> ((lambda (v1) (append (cons v1 nil) v1)) (eval (quote ((lambda (v2) (cons 1 1)) 8))))
((1 . 1) 1 . 1)
@same
> (dolist (v1 ((lambda (&rest v2) (cons v2 v2)) 5)))
 nil 
@same
> ((lambda (v1) ((lambda (v2) (assoc v2 (list (cons v2 v2)))) (cons 7 nil))) 1)
((7) 7)
@same
> ((lambda (v1) (cons v1 v1)) ((lambda (&rest v2) v2) 5))
((5) 5)
@same
> ((lambda (v1 v2) ((lambda (v3) (cons v3 v3)) (list 1))) 3 nil)
((1) 1)
@same
> ((lambda (&rest v1) (push v1 v1)) (let ((v2)) (push nil v2)))
((( nil )) ( nil ))
@same
> ((lambda (v1 v2) ((lambda (v3) (assoc v3 (list (cons v3 v3)))) (cons 1 nil))) 8 9)
((1) 1)
@same
> ((lambda (v1) ((lambda (v1) (append (cons v1 nil) v1)) (cons 1 nil))) nil)
((1) 1)
@same
> ((lambda (v1 v2) ((lambda (&rest v3) (push v3 v3)) 1)) nil nil)
((1) 1)
@same
> (dolist (v1 (let ((v2 ((lambda (&rest v3) (push v3 v3)) 3))))))
 nil 
@same
> ((lambda (v1) (append (cons v1 nil) v1)) (cons (quote (q)) nil))
(((q)) (q))
@same
> ((lambda (v1) (push v1 v1)) (list ((lambda nil 1))))
((1) 1)
@same
> ((lambda (&rest v1) (push v1 v1)) t nil)
((t  nil ) t  nil )
@same
