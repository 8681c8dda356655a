## Reader reports. Reading goes on after a report with the rest of the input,
## so a closing parenthesis left over is reported in turn.
@startup
; cannot read init.lsp, continuing...
@end
> (setq names '(a b c))
(a b c)
> )
Quorvex: ***** unexpected ) at line 2
back to top level...
@same
> (car '(a ')
Quorvex: ***** unexpected ) at line 2
back to top level...
@same
> )
Quorvex: ***** unexpected ) at line 2
back to top level...
@same
> '(a . )
Quorvex: ***** unexpected ) at line 2
back to top level...
@same
> '(a . b c
Quorvex: *****  missing ) at line 2
back to top level...
@same
> )
Quorvex: ***** unexpected ) at line 2
back to top level...
@same
> '(a . b .
Quorvex: *****  missing ) at line 2
back to top level...
@same
> c
Quorvex: *****  eval: unbound variable at line 2: c
back to top level...
@same
> )
Quorvex: ***** unexpected ) at line 2
back to top level...
@same
> .
Quorvex: *****  eval: unbound variable at line 2: period
back to top level...
> (car '(still fine))
still

