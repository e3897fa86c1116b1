; a public number: class 32, section -1
$PROCESSOR(q3v0a12)
	NAME	D2
	PUBLIC	TLEN
TLEN	EQU	240
	END
