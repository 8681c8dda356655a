; init.lsp -- the standard start-up library of Quorvex.
;
; Loaded before the first prompt (LISPINIT names it).  Everything here is
; written on the built-ins.  Variables are bound dynamically, so every
; parameter below starts with % to keep it out of the way of the caller's
; variables: a function passed to mapcar still sees the caller's x and l.
; Helpers whose names start with % are internal.
;
; At the end, the command line decides what happens next:
;   quorvex                      the console, as usual
;   quorvex FILE ... [-- ARG ...] loads each FILE, then exits 0, or 1 after
;                                an error report; the words after -- are
;                                left to the scripts (command-line-args
;                                holds every word)
;   quorvex --help               a short usage

; ---------------------------------------------------------------- basics

(setq not null)

(defun list (&rest %l) %l)

(defun funcall (%f &rest %args) (apply %f %args))

; #'f reads as (function f): the function a symbol names, or a lambda
; expression as it is.
(df function (%fn)
  (cond ((symbolp %fn) (eval %fn))
        (t %fn)))

; ---------------------------------------------------------------- control

(defmacro if (%test %then &rest %else)
  `(cond (,%test ,%then) (t (progn ,@%else))))

(defmacro when (%test &rest %body)
  `(cond (,%test (progn ,@%body))))

(defmacro unless (%test &rest %body)
  `(cond (,%test nil) (t (progn ,@%body))))

(setq while do-while)

(defun %let-var (%b) (cond ((consp %b) (car %b)) (t %b)))
(defun %let-val (%b) (cond ((consp %b) (cadr %b))))

; (let ((v form) w ...) body): the forms are evaluated first, then bound.
(defmacro let (%bindings &rest %body)
  (cond ((null %bindings) `(progn ,@%body))
        (t `((lambda ,(mapcar '%let-var %bindings) ,@%body)
             ,@(mapcar '%let-val %bindings)))))

; (let* ((v form) ...) body): each form sees the variables bound before it.
; The optional parameters of a lambda do exactly that.
(defmacro let* (%bindings &rest %body)
  (cond ((null %bindings) `(progn ,@%body))
        (t `((lambda (&optional ,@%bindings) ,@%body)))))

(defmacro defvar (%name &rest %value)
  (cond ((null %value) `',%name)
        (t `(cond ((boundp ',%name) ',%name)
                  (t (setq ,%name ,(car %value)) ',%name)))))

(defmacro push (%item %place)
  `(setq ,%place (cons ,%item ,%place)))

; The car is taken before the setq; cons evaluates its arguments in order.
(defmacro pop (%place)
  `(car (cons (car ,%place) (setq ,%place (cdr ,%place)))))

(defmacro incf (%place &optional (%delta 1))
  `(setq ,%place (+ ,%place ,%delta)))

(defmacro decf (%place &optional (%delta 1))
  `(setq ,%place (- ,%place ,%delta)))

; (dolist (v list [result]) body)
(defmacro dolist (%spec &rest %body)
  `((lambda (%dolist-tail ,(car %spec))
      (do-while %dolist-tail
        (setq ,(car %spec) (car %dolist-tail))
        (setq %dolist-tail (cdr %dolist-tail))
        ,@%body)
      (setq ,(car %spec) nil)
      ,(caddr %spec))
    ,(cadr %spec) nil))

; (dotimes (v count [result]) body): v runs from 0 below count.
(defmacro dotimes (%spec &rest %body)
  `((lambda (%dotimes-end ,(car %spec))
      (do-while (< ,(car %spec) %dotimes-end)
        ,@%body
        (setq ,(car %spec) (+ ,(car %spec) 1)))
      ,(caddr %spec))
    ,(cadr %spec) 0))

; ---------------------------------------------------------------- numbers

; 1+ and 1- read as a number and a symbol; write them \1+ and \1-.
(defun \1+ (%n) (+ %n 1))
(defun \1- (%n) (- %n 1))

(defun = (%a %b) (zerop (- %a %b)))
(defun /= (%a %b) (not (zerop (- %a %b))))
(defun <= (%a %b) (not (> %a %b)))
(defun >= (%a %b) (not (< %a %b)))

(defun plusp (%n) (> %n 0))
(defun minusp (%n) (< %n 0))
(defun evenp (%n) (zerop (rem %n 2)))
(defun oddp (%n) (not (zerop (rem %n 2))))

(defun max (%m &rest %r)
  (do-while %r
    (cond ((> (car %r) %m) (setq %m (car %r))))
    (setq %r (cdr %r)))
  %m)

(defun min (%m &rest %r)
  (do-while %r
    (cond ((< (car %r) %m) (setq %m (car %r))))
    (setq %r (cdr %r)))
  %m)

; One Newton step after exp/log brings the root to single precision.
(defun sqrt (%x)
  (cond ((minusp %x) (error 'sqrt %x))
        ((zerop %x) (float 0))
        (t ((lambda (%y) (* 0.5 (+ %y (/ %x %y))))
            (exp (* 0.5 (log %x)))))))

; b to the power p: exact (fixnum while it fits) for an integer power,
; exp/log otherwise.
(defun expt (%b %p)
  (cond ((integerp %p)
         (cond ((minusp %p) (/ 1 (%expt-int %b (- %p))))
               (t (%expt-int %b %p))))
        ((zerop %b) (cond ((plusp %p) (float 0)) (t (error 'expt %b %p))))
        (t (exp (* %p (log %b))))))

(defun %expt-int (%b %p)
  ((lambda (%r)
     (do-while (plusp %p)
       (cond ((oddp %p) (setq %r (* %r %b))))
       (setq %p (/ (- %p (rem %p 2)) 2))
       (cond ((plusp %p) (setq %b (* %b %b)))))
     %r)
   1))

; ---------------------------------------------------------------- lists

(defun caar (%x) (car (car %x)))
(defun cdar (%x) (cdr (car %x)))
(defun cddr (%x) (cdr (cdr %x)))
(defun caaar (%x) (car (car (car %x))))
(defun caadr (%x) (car (car (cdr %x))))
(defun cadar (%x) (car (cdr (car %x))))
(defun cdaar (%x) (cdr (car (car %x))))
(defun cdadr (%x) (cdr (car (cdr %x))))
(defun cddar (%x) (cdr (cdr (car %x))))
(defun cdddr (%x) (cdr (cdr (cdr %x))))

(defun last (%l)
  (do-while (consp (cdr %l)) (setq %l (cdr %l)))
  %l)

(defun nthcdr (%n %l)
  (do-while (cond (%l (> %n 0)))
    (setq %l (cdr %l))
    (setq %n (- %n 1)))
  %l)

(defun assoc (%key %alist)
  (do-while (cond (%alist (not (equal %key (car (car %alist))))))
    (setq %alist (cdr %alist)))
  (car %alist))

(defun assq (%key %alist)
  (do-while (cond (%alist (not (eq %key (car (car %alist))))))
    (setq %alist (cdr %alist)))
  (car %alist))

(defun remove (%x %l)
  ((lambda (%acc)
     (do-while %l
       (cond ((not (equal %x (car %l))) (setq %acc (cons (car %l) %acc))))
       (setq %l (cdr %l)))
     (reverse %acc))
   nil))

; (%map f lists collect): f applied to the first elements of the lists,
; then the second ..., until one list runs out; the results, reversed,
; when collect is set.
(defun %map (%f %ls %collect)
  ((lambda (%acc %v)
     (do-while (%all-pairs %ls)
       (setq %v (apply %f (%firsts %ls)))
       (cond (%collect (setq %acc (cons %v %acc))))
       (setq %ls (%rests %ls)))
     %acc)
   nil nil))

(defun %all-pairs (%ls)
  (do-while (cond (%ls (consp (car %ls)))) (setq %ls (cdr %ls)))
  (null %ls))

(defun %firsts (%ls)
  ((lambda (%acc)
     (do-while %ls (setq %acc (cons (car (car %ls)) %acc)) (setq %ls (cdr %ls)))
     (reverse %acc))
   nil))

(defun %rests (%ls)
  ((lambda (%acc)
     (do-while %ls (setq %acc (cons (cdr (car %ls)) %acc)) (setq %ls (cdr %ls)))
     (reverse %acc))
   nil))

(defun mapcar (%f %l &rest %more)
  (cond (%more (reverse (%map %f (cons %l %more) t)))
        (t ((lambda (%acc)
              (do-while %l
                (setq %acc (cons (apply %f (cons (car %l) nil)) %acc))
                (setq %l (cdr %l)))
              (reverse %acc))
            nil))))

(defun mapc (%f %l &rest %more)
  (cond (%more (%map %f (cons %l %more) nil))
        (t ((lambda (%tail)
              (do-while %tail
                (apply %f (cons (car %tail) nil))
                (setq %tail (cdr %tail))))
            %l)))
  %l)

; ---------------------------------------------------------------- output

(defun print (%x &optional %stream)
  (cond (%stream (prin1 %x %stream) (princ "\n" %stream))
        (t (prin1 %x) (princ "\n")))
  %x)

(defun terpri (&optional %stream)
  (cond (%stream (princ "\n" %stream))
        (t (princ "\n")))
  nil)

; ---------------------------------------------------------------- lists for scripts

(defun position (%item %l)
  ((lambda (%i)
     (do-while (cond (%l (not (equal %item (car %l)))))
       (setq %l (cdr %l))
       (setq %i (+ %i 1)))
     (cond (%l %i)))
   0))

; (reduce f list [initial]): f applied to the value so far and each element
; in turn, starting from initial, else from the first element; nil for an
; empty list without initial.
(defun reduce (%f %l &rest %initial)
  ((lambda (%acc)
     (do-while %l
       (setq %acc (funcall %f %acc (car %l)))
       (setq %l (cdr %l)))
     %acc)
   (cond (%initial (car %initial))
         (%l (car (cons (car %l) (setq %l (cdr %l))))))))

; The first value of the predicate that is not nil, or nil.
(defun some (%p %l)
  ((lambda (%v)
     (do-while (cond (%l (not (setq %v (funcall %p (car %l))))))
       (setq %l (cdr %l)))
     %v)
   nil))

(defun every (%p %l)
  (do-while (cond (%l (funcall %p (car %l))))
    (setq %l (cdr %l)))
  (null %l))

; Association lists: new lists, the given one is not changed.
(defun acons (%key %value %alist) (cons (cons %key %value) %alist))

(defun alist-get (%key %alist &optional %default)
  ((lambda (%entry) (cond (%entry (cdr %entry)) (t %default)))
   (assoc %key %alist)))

(defun alist-remove (%key %alist)
  ((lambda (%acc)
     (do-while %alist
       (cond ((not (equal %key (car (car %alist)))) (setq %acc (cons (car %alist) %acc))))
       (setq %alist (cdr %alist)))
     (reverse %acc))
   nil))

; The entry for key, now (key . value), first; the others after it in order.
(defun alist-put (%key %value %alist)
  (cons (cons %key %value) (alist-remove %key %alist)))

; (setf place value) for a symbol, (car x), (cdr x), (nth n x) and
; (get symbol key); the value is value.
(defmacro setf (%place %value)
  (cond ((symbolp %place) `(setq ,%place ,%value))
        ((eq (car %place) 'car) `(car (rplaca ,(cadr %place) ,%value)))
        ((eq (car %place) 'cdr) `(cdr (rplacd ,(cadr %place) ,%value)))
        ((eq (car %place) 'nth) `(car (rplaca (nthcdr ,(cadr %place) ,(caddr %place)) ,%value)))
        ((eq (car %place) 'get) `(put ,(cadr %place) ,(caddr %place) ,%value))
        (t (fail "setf: not a place" %place))))

; ---------------------------------------------------------------- strings and files

(defun string-join (%strings %sep)
  (cond ((null %strings) "")
        (t ((lambda (%acc)
              (dolist (%s (cdr %strings)) (setq %acc (concat %acc %sep %s)))
              %acc)
            (concat (car %strings))))))

(defun %open-for (%name &rest %options)
  (cond ((equal %options '(:direction :append)) (open-append %name))
        (t (apply open (cons %name %options)))))

; (with-open-file (var name [:direction :output|:append]) body): var is the
; stream while the body runs, closed however the body is left.
(defmacro with-open-file (%spec &rest %body)
  `((lambda (,(car %spec))
      (unwind-protect (progn ,@%body) (close ,(car %spec))))
    (%open-for ,@(cdr %spec))))
