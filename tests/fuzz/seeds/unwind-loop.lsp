(dotimes (j 3) (catch 'error-tag (dotimes (j 3) (car 5))))
(dotimes (j 3) (catch 'k (mapcar '(lambda (x) (throw 'k x)) '(1 2))))
