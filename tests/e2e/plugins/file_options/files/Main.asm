Main
