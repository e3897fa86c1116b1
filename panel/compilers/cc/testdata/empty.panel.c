/*--- Variable declaration ---*/

/*----------------------------*/

void panel_init0()
{

}

void panel(void)
{

}
