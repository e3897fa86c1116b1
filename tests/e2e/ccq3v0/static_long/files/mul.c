/* the multiply intrinsics the pragma declares give long results: taken as int too */
#pragma mul
unsigned r;
unsigned x = 300;

void main(void)
{
    r = muluw(x, x);
}
