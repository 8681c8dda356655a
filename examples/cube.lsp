; A wire-frame cube seen through setview and show.  The arrow keys and d turn
; it one way, a the other; w and s tilt it; q ends.  (Every arrow key reads
; as key code 0 through getevent, so all four turn the same way.)
(load "examples/common.lsp")

(setq edges
  '(((-500 -500 -500) (500 -500 -500)) ((500 -500 -500) (500 500 -500))
    ((500 500 -500) (-500 500 -500))   ((-500 500 -500) (-500 -500 -500))
    ((-500 -500 500) (500 -500 500))   ((500 -500 500) (500 500 500))
    ((500 500 500) (-500 500 500))     ((-500 500 500) (-500 -500 500))
    ((-500 -500 -500) (-500 -500 500)) ((500 -500 -500) (500 -500 500))
    ((500 500 -500) (500 500 500))     ((-500 500 -500) (-500 500 500))))

(setq turn 30)
(setq tilt 20)
(setq distance 3000.0)

(defun rad (degrees) (* degrees 0.0174533))

; The eye circles the cube at the given distance, always looking at its centre.
(defun draw-cube ()
  (clear)
  (setview (list (* distance (sin (rad turn)))
                 (- 0 (* distance (* (cos (rad turn)) (sin (rad tilt)))))
                 (- 0 (* distance (* (cos (rad turn)) (cos (rad tilt))))))
           (list tilt turn 0)
           '(4000 1 1 3200 2400 0))
  (colour 10)
  (show edges)
  (colour 15)
  (textxy 100 4700 "arrows, a, d: turn   w, s: tilt   q: quit"))

(defun steer (code)
  (cond ((equal code 0) (setq turn (+ turn 10)))
        ((equal code 100) (setq turn (+ turn 10)))
        ((equal code 97) (setq turn (- turn 10)))
        ((equal code 119) (setq tilt (+ tilt 10)))
        ((equal code 115) (setq tilt (- tilt 10)))))

(graphopen)
(draw-cube)
(cond ((not (saved))
       (setq code nil)
       (do-until ((equal code 113))
         (setq code (key-of (getevent)))
         (cond ((and code (steer code)) (draw-cube))))
       (graphclose)))
