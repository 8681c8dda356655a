## graphopen, graphclose, the conversion factors, and errors closing graphics
@startup
; cannot read init.lsp, continuing...
@end

## Drawing while closed is refused, with the arguments; nothing is kept
> (line 0 0 100 100)
Quorvex: *****  line: graphics mode is closed at line 1: (0 0 100 100)
back to top level...
@same
> (clear)
Quorvex: *****  clear: graphics mode is closed at line 2:  nil 
back to top level...
@same
> (mode 3)
Quorvex: *****  mode: graphics mode is closed at line 2: (3)
back to top level...
@same
> (colour 4)
Quorvex: *****  colour: graphics mode is closed at line 2: (4)
back to top level...
@same
> (textxy 0 0 "hi")
Quorvex: *****  textxy: graphics mode is closed at line 2: (0 0 "hi")
back to top level...
@same
> (fillarea '((0 . 0) (100 . 0) (0 . 100)))
Quorvex: *****  fillarea: graphics mode is closed at line 2: (((0 . 0) (100 . 0) (0 . 100)))
back to top level...
@same
> (fillstyle 1 2)
Quorvex: *****  fillstyle: graphics mode is closed at line 2: (1 2)
back to top level...
@same
> (graphsave "x.png")
Quorvex: *****  graphsave: graphics mode is closed at line 2: ("x.png")
back to top level...
@same

## What reaches nothing needs no screen: a float line wholly outside the
## field, text that is not text, a pattern the screen would refuse
> (line 7000.0 0 8000 100)
t
@same
> (textxy 0 0 5)
 nil 
@same
> (fillstyle 12 1)
 nil 
@same
> (graphclose)
t
@same

## Open: the default is 640 x 480 with square pixels (s = 10); opening again
## keeps the screen and its drawing, and only recomputes the factors
> (graphopen)
(6400 . 4800)
@same
> (textxy 0 0 "ab")
(220 . 140)
@same
> (graphopen 1 4)
(6400 . 4800)
@same
> (textxy 0 0 "ab")
(220 . 140)
@same
> (graphclose)
t
@same
> (graphclose)
t
@same

## Other modes give other factors: the text's framed size shows them
## 640 x 350: a = 0.7292, s = 13; 320 x 200: a = 0.8333, s = 24;
## 640 x 200: a = 0.4167, s = 24
> (progn (graphopen 9 1) (textxy 0 0 "ab"))
(208 . 182)
@same
> (progn (graphclose) (graphopen 1 0) (textxy 0 0 "ab"))
(439 . 336)
@same
> (progn (graphclose) (graphopen 1 4) (textxy 0 0 "ab"))
(220 . 336)
@same
> (graphclose)
t

## Unknown drivers and modes: the screen's code as the offending value;
## graphics mode stays closed
> (graphopen 5 0)
Quorvex: *****  graphics initialisation failed at line 16: -2
back to top level...
@same
> (graphopen 9 7)
Quorvex: *****  graphics initialisation failed at line 2: -10
back to top level...
@same
> (clear)
Quorvex: *****  clear: graphics mode is closed at line 2:  nil 
back to top level...
@same

## Arguments: a driver needs its mode; numbers only; surplus ignored
> (graphopen 9)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> (graphopen 'vga 2)
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
> (graphopen 9 2 'more)
(6400 . 4800)

## An error report leaves graphics mode; graphopen opens it afresh
> (line 0 0 'x 0)
Quorvex: ***** non-integer passed to cir at line 3
back to top level...
> (line 0 0 100 100)
Quorvex: *****  line: graphics mode is closed at line 2: (0 0 100 100)
back to top level...
@same
> (graphopen)
(6400 . 4800)
> (line 0 0 100 100)
t
@same
> (graphsave 5)
Quorvex: *****  graphsave: not a file name at line 4: 5
back to top level...
@same
> (graphopen)
(6400 . 4800)
> (graphsave "no-such-dir/x.png")
Quorvex: *****  graphsave: cannot write at line 3: "no-such-dir/x.png"
back to top level...
@same
> (progn (graphopen) (graphsave "saved.png"))
t
@same
