#pragma once
int x = 1;
