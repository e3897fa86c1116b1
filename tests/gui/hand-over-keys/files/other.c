int other;
