## The 3D view: setview, view, lineview and show
@startup
; cannot read init.lsp, continuing...
@end

## Before any setview every parameter is 0: every point lands on (0 0)
> (view '(1 2 3))
(0 0)
@same

## setview returns its arguments; the eye 1000 units before the origin,
## projection 1000, the axis in the middle of the field
> (setview '(0 0 -1000) '(0 0 0) '(1000 1 1 3200 2400 0))
((0 0 -1000) (0 0 0) (1000 1 1 3200 2400 0))
> (view '(0 0 0))
(3200 2400)
@same
> (view '(100 50 0))
(3300 2450)
@same
> (view '(100.0 50.0 1000.0))
(3250 2425)
@same
## 16-bit results: 43200 and the far value of a point behind the eye
> (view '(40000 0 0))
(-22336 2400)
@same
> (view '(0 0 -1000))
(-27873 -28673)
@same
> (view '(0 0 -2000))
(-27873 -28673)
@same

## lineview: nil wholly behind the near plane; cut at z = 0.3 in view space
## whichever end lies behind; unchanged when both lie in front
> (lineview '(0 0 -2000) '(0 0 -1500))
 nil 
@same
> (lineview '(0 0 -999.7) '(100 50 0))
(3200 2400 3300 2450)
@same
> (lineview '(0 0 -2000) '(100 0 1000))
(-16728 2400 3250 2400)
@same
> (lineview '(100 0 1000) '(0 0 -2000))
(3250 2400 -16728 2400)
@same
> (lineview '(-100 0 -1000) '(100 0 0))
(-2253 2400 3300 2400)
@same

## show: t; a segment wholly behind draws nothing, so needs no screen
> (show '(((0 0 -2000) (0 0 -1500))))
t
@same
> (show nil)
t
@same
> (show '(((0 0 0) (100 0 0))))
Quorvex: *****  line: graphics mode is closed at line 16: (3200 2400 3300 2400)
back to top level...
@same
> (progn (graphopen) (show '(((0 0 0) (100 0 0)) ((0 0 -2000) (0 0 -1500)) ((0 0 0) (0 100 0)))))
t
@same
> (graphclose)
t

## Rotations: gamma turns (x, y), alpha (y, z), beta (z, x)
> (setview '(0 0 -1000) '(0 0 90) '(1000 1 1 3200 2400 0))
((0 0 -1000) (0 0 90) (1000 1 1 3200 2400 0))
> (view '(100 0 0))
(3200 2500)
@same
> (setview '(0 0 0) '(0 90 0) '(1000 1 1 3200 2400 0))
((0 0 0) (0 90 0) (1000 1 1 3200 2400 0))
> (view '(-1000 0 0))
(3200 2400)
@same
> (view '(1000 0 0))
(-27873 -28673)
@same
> (setview '(0 0 0) '(90 0 0) '(1000 1 1 3200 2400 0))
((0 0 0) (90 0 0) (1000 1 1 3200 2400 0))
> (view '(0 1000 0))
(3200 2400)
@same
> (view '(0 -1000 0))
(-27873 -28673)
@same

## Scales and offsets: offsets are truncated toward zero
> (setview '(0 0 -1000) '(0 0 0) '(1000 2 -3 100.9 -200.9 0))
((0 0 -1000) (0 0 0) (1000 2 -3 100.9 -200.9 0))
> (view '(10 10 0))
(120 -230)
@same

## Each value is stored as it is read: a short list stops with an error
## after setting what came before it
> (setview '(0 0 0) '(0 0 0) '(1000 2 2 100 200))
Quorvex: *****  not PAIR for CAR at line 14:  nil 
back to top level...
@same
> (view '(100 50 1000))
(300 300)
@same
> (setview '(0 0 -1000) '(a 0 0) '(1 1 1 0 0 0))
Quorvex: ***** non-float passed to cflor at line 3
back to top level...
> (view '(100 50 1000))
(200 250)
@same

## Points: three numbers each
> (view '(1 2))
Quorvex: *****  not PAIR for CAR at line 3:  nil 
back to top level...
@same
> (view '(1 2 "z"))
Quorvex: ***** non-float passed to cflor at line 2
back to top level...
@same
> (lineview '(1 2 3))
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> (show '(((0 0 0))))
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> (show 5)
Quorvex: *****  not PAIR for CAR at line 2: 5
back to top level...
@same
