## draw-cells: refused while graphics mode is closed and for more cells than
## the screen holds (a long list, a deep one), before anything is drawn;
## after a report graphics mode is closed, as after any report; nothing is kept
@env LISPINIT=$SRC/init.lsp
## mention every symbol once, so that interning them does not count below
> '(x long deep n)
(x long deep n)
> (draw-cells '(1 2))
Quorvex: *****  draw-cells: graphics mode is closed at line 2: ((1 2))
back to top level...
@same
> (graphopen)
(6400 . 4800)
> (list (draw-cells '(1 2)) (draw-cells 'x) (draw-cells 5) (draw-cells nil) (draw-cells "a long string"))
(t t t t t)
@same
> (setq long nil)
 nil 
> (dotimes (n 30) (setq long (cons n long)))
 nil 
> (draw-cells long)
Quorvex: *****  draw-cells: more cells than the screen holds at line 6: (29 28 27 26 25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 0)
back to top level...
@same
> (graphopen)
(6400 . 4800)
> (setq deep nil)
 nil 
> (dotimes (n 20) (setq deep (list deep)))
 nil 
> (draw-cells deep)
Quorvex: *****  draw-cells: more cells than the screen holds at line 5: (((((((((((((((((((( nil ))))))))))))))))))))
back to top level...
@same
> (graphopen)
(6400 . 4800)
> (draw-cells '(1 2 3 4 5 6 7 8 9))
t
@same
> (draw-cells '(1 2 3 4 5 6 7 8 9 10))
Quorvex: *****  draw-cells: more cells than the screen holds at line 4: (1 2 3 4 5 6 7 8 9 10)
back to top level...
@same
> (draw-cells)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
