; board template
