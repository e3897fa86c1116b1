Pass1: start..
Pass2: start.
RAQ3V0 warning W6705: Segmant data length is different 'SCODE'
RAQ3V0 warning W6705: Segmant data length is different 'SCODE'
RAQ3V0 warning W6703: Assemble list has error statement 'warn.prn'
RAQ3V0 warning W6704: Segment name is not found in assemble list file '?DSEG'


Conversion complete.
