// The referral form's record and the referral page.
#pragma once
