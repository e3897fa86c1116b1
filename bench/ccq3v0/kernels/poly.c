/* a float polynomial by Horner's rule */
float poly(float x)
{
    return ((0.5f * x + 1.25f) * x - 3.0f) * x + 2.0f;
}
