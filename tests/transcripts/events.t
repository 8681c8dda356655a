## getevent without a window: the pointer rests at pixel (0, 0), no key
## arrives from a pipe, so not waiting gives (*timeout*)
@startup
; cannot read init.lsp, continuing...
@end

## The event symbols are their own values
> *down*
*down*
@same
> *sdown*
*sdown*
@same
> *up*
*up*
@same
> *move*
*move*
@same
> *keys*
*keys*
@same
> *midi*
*midi*
@same
> *rs232*
*rs232*
@same
> *timeout*
*timeout*
@same

## Before graphopen the pointer is at field (0, 0): nothing new
> (getevent 1)
(*timeout*)
@same
> (getevent -5)
(*timeout*)
@same
> (getevent 1 'ignored)
(*timeout*)
> (getevent 'soon)
Quorvex: ***** non-integer passed to cir at line 12
back to top level...
> (getevent "x")
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
@same

## Opening graphics moves pixel (0, 0) to the top left of the field: the
## first poll reports the move, the next finds nothing new
> (graphopen)
(6400 . 4800)
> (getevent 1)
(*move* 0 0 4800)
@same
> (getevent 1)
(*timeout*)
@same

## A 640 x 350 screen: the top row is 350 x 13 field units up
> (progn (graphclose) (graphopen 9 1) (getevent 1))
(*move* 0 0 4550)
@same
## Closing keeps the factors: the pointer has not moved since
> (graphclose)
t
> (getevent 1)
(*timeout*)
@same
