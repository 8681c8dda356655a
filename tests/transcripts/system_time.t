## The clock as a float, as seconds since the previous reading, and decoded;
## the interpreter reads it as Greenwich time whatever zone it was started in
@env TZ=Asia/Tokyo
@startup
; cannot read init.lsp, continuing...
@end
> '(now)
(now)

## get-diff-time: the first call counts from start-up, two calls in a row
## give 0, and a second spent elsewhere shows
> (consp (member (get-diff-time) '(0 1 2 3 4 5)))
t
> (progn (get-diff-time) (get-diff-time))
0
@same
> (progn (get-diff-time) (system "sleep" "1.2") (consp (member (get-diff-time) '(1 2 3))))
t

## get-universal-time: a float of the clock, rounded to a multiple of 128
## seconds, within that rounding of what date says
> (floatp (get-universal-time 'car 5))
t
@same
> (system "sh" "-c" "t=$1; test $((t % 128)) -eq 0 && d=$(( $(date +%s) - t )) && test $d -ge -65 -a $d -le 65" "sh" (ftoa (get-universal-time) 1 0))
0
@same

## get-decoded-time: eight elements, NIL last, the fields of date -u, with
## Monday as day 0 and the year less 1900
> (progn (setq now (get-decoded-time)) t)
t
> (cdr (cdr (cdr (cdr (cdr (cdr (cdr now)))))))
( nil )
> (integerp (nth 0 now))
t
> (equal (nth 6 now) (system "sh" "-c" "exit $(( $(date -u +%u) - 1 ))"))
t
> (equal (nth 5 now) (system "sh" "-c" "exit $(( $(date -u +%Y) - 1900 ))"))
t
> (equal (nth 4 now) (system "sh" "-c" "exit $(date -u +%-m)"))
t
> (equal (nth 3 now) (system "sh" "-c" "exit $(date -u +%-d)"))
t
> (equal (nth 2 now) (system "sh" "-c" "exit $(date -u +%-H)"))
t
