((lambda (y) (cons y y)) (cons 1 'foo))
(((lambda (&rest z) (push z z)) 1))
(let* ((c (list "s"))) (assoc c (list (cons c c))))
((lambda (a) (append (cons a nil) a)) (list 1))
