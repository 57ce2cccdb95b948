// A pile that grows and shrinks a step at a time.
#pragma once

constexpr int kStep = 1;

void Grow(int& size);
void Shrink(int& size);
void Rest();
