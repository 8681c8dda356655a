; A mouse sketchpad: hold the left button and move to draw; Shift-click
; picks the next colour; c clears; q ends.
(load "examples/common.lsp")

(setq pen 15)
(setq last-x nil)
(setq last-y nil)

(defun banner ()
  (colour 15)
  (textxy 100 4700 "drag: draw   shift-click: colour   c: clear   q: quit"))

(defun pen-to (x y)
  (colour pen)
  (cond (last-x (line last-x last-y x y)))
  (setq last-x x)
  (setq last-y y))

(defun lift () (setq last-x nil))

(defun next-colour ()
  (setq pen (cond ((equal pen 15) 1) (t (+ pen 1)))))

; One event; nil when it was q.
(defun handle (ev)
  (cond ((eq (car ev) '*down*) (lift) (pen-to (car (cdr (cdr ev))) (car (cdr (cdr (cdr ev))))) t)
        ((eq (car ev) '*sdown*) (lift) (next-colour) t)
        ((eq (car ev) '*up*) (lift) t)
        ((eq (car ev) '*move*)
         (cond ((equal (rem (car (cdr ev)) 2) 1) (pen-to (car (cdr (cdr ev))) (car (cdr (cdr (cdr ev)))))))
         t)
        ((equal (key-of ev) 99) (clear) (banner) t)
        ((equal (key-of ev) 113) nil)
        (t t)))

; Without a mouse to hand (saving a picture): a spiral drawn as if dragged.
(defun spiral ()
  (setq i 0)
  (do-while (< i 360)
    (setq pen (+ 9 (rem (floor (/ i 60)) 6)))
    (pen-to (+ 3200 (floor (* (* i 6.0) (cos (* i 0.1)))))
            (+ 2400 (floor (* (* i 6.0) (sin (* i 0.1))))))
    (setq i (+ i 1))))

(graphopen)
(banner)
(cond ((save-name) (spiral) (saved))
      (t (do-while (handle (getevent))) (graphclose)))
