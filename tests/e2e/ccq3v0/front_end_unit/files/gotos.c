/* Holds a long run of forward jumps; only the first is executed, and it lands on l0, from where
   control falls through the stacked labels to the end. */
void f(void)
{
    goto l0;
    goto l1;
    goto l2;
    goto l3;
    goto l4;
    goto l5;
    goto l6;
    goto l7;
    goto l8;
    goto l9;
    goto l10;
    goto l11;
    goto l12;
    goto l13;
    goto l14;
    goto l15;
    goto l16;
    goto l17;
    goto l18;
    goto l19;
    goto l20;
    goto l21;
    goto l22;
    goto l23;
    goto l24;
    goto l25;
    goto l26;
    goto l27;
    goto l28;
    goto l29;
    goto l30;
    goto l31;
    goto l32;
    goto l33;
l0:
l1:
l2:
l3:
l4:
l5:
l6:
l7:
l8:
l9:
l10:
l11:
l12:
l13:
l14:
l15:
l16:
l17:
l18:
l19:
l20:
l21:
l22:
l23:
l24:
l25:
l26:
l27:
l28:
l29:
l30:
l31:
l32:
    /* A label has to be followed by a statement, so this empty one closes the run. */
    ;
}
