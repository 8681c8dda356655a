; Shared by the examples: the file name after "--", if any, and the end of a
; run that either waits for q or saves the picture.
(defun save-name ()
  (car (cdr (member "--" command-line-args))))

(defun key-of (ev) (cond ((eq (car ev) '*keys*) (car (cdr ev)))))

(defun wait-for-quit ()
  (do-until ((equal (key-of (getevent)) 113))))

; Saves to the name given after "--" and returns t, or returns nil.
(defun saved ()
  (cond ((save-name) (graphsave (save-name)) (graphclose) t)))
