#pragma once

#include "core/Money.h"

namespace core {

// VAT rates are percentages as the code table stores them: 17.5 means 17.5 %. A rate is worked in
// hundredths of a percent, the most a rate box takes, so every VAT figure is worked in integers.
// Each figure is rounded to the penny, halves away from zero; a rate of -100 % raises error 11 and
// a figure too large for 64-bit pence raises Overflow.

// The VAT part of a gross amount: gross x rate / (100 + rate). The net is the gross less this, so
// net and VAT always add up to the gross.
Money VatOfGross(double rate, Money gross);

// The VAT charged on top of a net amount: net x rate / 100.
Money VatOfNet(double rate, Money net);

// The gross of a net amount: the net plus its VatOfNet.
Money GrossOfNet(double rate, Money net);

} // namespace core
