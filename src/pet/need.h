// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four needs: each has a sentence in the record, a need timer and a care button.
enum class Need { Feed, Clean, Play, Sick };
