## Drawing built-ins in graphics mode: their results and their errors
@startup
; cannot read init.lsp, continuing...
@end

> (graphopen)
(6400 . 4800)

## colour gives the colour in force before: the mode's highest at first
> (colour 4)
15
@same
> (colour 2)
4
@same
> (colour 15)
2
@same

## mode: nil for every write mode
> (mode 3)
 nil 
@same
> (mode 1)
 nil 
@same

## line: t by both paths, also when clipping leaves nothing to draw
> (line 0 0 100 100)
t
@same
> (line 0.0 0 100 100)
t
@same
> (line -100.0 0 100 100)
t
@same
> (line 6400.0 0 100 100)
t
@same
> (line 0 5000.0 6000 5000)
t
@same
> (line 0 0 100)
Quorvex: *****  not PAIR for CAR at line 12:  nil 
back to top level...
@same
> (progn (graphopen) (line 0 0 100 "x"))
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
@same
> (progn (graphopen) (line 0.0 0 100 "x"))
Quorvex: ***** non-float passed to cflor at line 2
back to top level...
@same

## textxy: the framed size in field units (8 x 8 pixels a character, a
## 3-pixel margin all round); nil and nothing drawn for a non-text
> (graphopen)
(6400 . 4800)
> (textxy 100 100 "hello")
(460 . 140)
@same
> (textxy 100 100 "")
(60 . 140)
@same
> (textxy 3200 2400 "a longer text of more than seven characters")
(3500 . 140)
@same
> (textxy 100 100 5)
 nil 
@same
> (textxy 100 100 '(a))
 nil 
> (textxy 'x 100 "a")
Quorvex: ***** non-integer passed to cir at line 8
back to top level...
> (textxy 100 100)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same

## fillstyle: t for patterns 0 to 11, nil for any other
> (graphopen)
(6400 . 4800)
> (fillstyle 0 1)
t
@same
> (fillstyle 11 3)
t
@same
> (fillstyle 12 3)
 nil 
@same
> (fillstyle -1 3)
 nil 
@same
> (fillstyle 1)
Quorvex: *****  not PAIR for CAR at line 7:  nil 
back to top level...
@same

## fillarea: t; at most ten points are used; a short list still fills
> (graphopen)
(6400 . 4800)
> (fillarea '((0 . 0) (6399 . 0) (3200 . 4799)))
t
@same
> (fillarea '((0 . 0) (100 . 0) (200 . 100) (300 . 200) (400 . 300) (500 . 400)
|            (600 . 500) (700 . 600) (800 . 700) (900 . 800) (x . y) (z . w)))
t
> (fillarea '((10 . 10)))
t
@same
> (fillarea nil)
t
@same
> (fillarea '((0 . 0) 5))
Quorvex: *****  not PAIR for CAR at line 8: 5
back to top level...
@same
> (progn (graphopen) (fillarea '((0 . 0) (1 . b))))
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
> (progn (graphopen) (fillarea 7))
Quorvex: *****  not PAIR for CAR at line 2: 7
back to top level...
@same

## clear: nil
> (progn (graphopen) (clear))
 nil 
@same
