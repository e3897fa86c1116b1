A = $(B)
B = 1
!IF "$(A)" == "1"
x.o : y.c \
 z.c
	-2 @cc $(A) # keep
!ELSE
q.o : r.c
!ENDIF
